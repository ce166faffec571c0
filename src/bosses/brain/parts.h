#pragma once

#include "platform/scene/schema.h"

namespace lark {

// A piece of a boss that can be broken off, or that turns shots away.
struct Parts : Component {
  float HP = 10;
  bool IsRebound = false;  // It sends her shots back.
  bool IsSpDef = false;    // Armour: only melee hurts it.
  bool WUDI = false;       // Wudi: invincible.
  bool NoBullet = false;   // Shots pass through it.
  ObjectRef DeadEfDian;    // Dian: point. Where melee hits show.

  void describe(Schema& s) override { FIELDS(s, HP, IsRebound, IsSpDef, WUDI, NoBullet, DeadEfDian); }
};

}  // namespace lark
