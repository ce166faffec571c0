#pragma once

#include "core/unit.h"
#include "platform/scene/schema.h"

namespace lark {

// The body of a boss.
class Enemy_boss : public Unit {
 public:
  ObjectRef HitDian;  // Dian: point. Where melee hits show.

  void describe(Schema& s) override {
    Unit::describe(s);
    FIELDS(s, HitDian);
  }
};

}  // namespace lark
