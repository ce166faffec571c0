#pragma once

#include <array>

#include "core/unit.h"
#include "monsters/attack_type.h"
#include "platform/scene/schema.h"

namespace lark {

// A monster.
class Enemy : public Unit {
 public:
  AttackType attacktype = AttackType::FIRE;
  ObjectRef HitDian;  // Dian: point. Where melee hits show.
  int DeadSkillPoint = 0;

  // The stage waits for a super monster, and learns of its death through the flags that are set here.
  bool IsSupMonster = false;
  std::array<bool, 4> supMonsterDead{};

  void describe(Schema& s) override {
    Unit::describe(s);
    FIELDS(s, attacktype, HitDian, DeadSkillPoint, IsSupMonster);
    s.family("SupMonsterDead##", supMonsterDead);
  }
};

}  // namespace lark
