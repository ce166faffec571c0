#pragma once

#include "core/unit.h"
#include "monsters/attack_type.h"
#include "platform/scene/schema.h"

namespace lark {

// A hazard of the scenery.
class Trap : public Unit {
 public:
  AttackType attacktype = AttackType::FIRE;
  float Power = 0;
  bool NoBullet = false;      // Shots pass through it.
  bool WUDI = false;          // Wudi: invincible.
  bool CannotDimian = false;  // Dimian: ground. A falling monster does not land on it.

  void describe(Schema& s) override {
    Unit::describe(s);
    FIELDS(s, attacktype, Power, NoBullet, WUDI, CannotDimian);
  }
};

}  // namespace lark
