#pragma once

#include "core/unit.h"
#include "platform/scene/schema.h"

namespace lark {

// The body of a boss.
class Enemy_boss : public Unit {
 public:
  ObjectRef HitDian;  // Dian: point. Where melee hits show.
  bool death = false;
  bool IsRebound = false;  // It sends her shots back.

  void describe(Schema& s) override {
    Unit::describe(s);
    FIELDS(s, HitDian, death, IsRebound);
  }
};

}  // namespace lark
