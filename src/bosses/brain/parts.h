#pragma once

#include "platform/scene/component.h"

namespace lark {

// A piece of a boss that can be broken off, or that turns shots away.
struct Parts : Component {
  float HP = 10;
  bool IsRebound = true;  // It sends her shots back.
  bool IsSpDef = false;   // Armour: only melee hurts it.
  bool WUDI = true;       // Wudi: invincible.
  bool NoBullet = false;  // Shots pass through it.
  ObjectRef Rebound_Bullet_tavo01, Rebound_Bullet_tavo02, Rebound_Bullet_tavo04, Rebound_Bullet_tavo_sk01;
  ObjectRef baba;          // Baba: dad. The body, which a shot that is sent back must not hurt.
  ObjectRef ToMoveObject;  // It follows this.
  ObjectRef WhiteOBJ;      // What blinks in its stead.
  ObjectRef DeadEffect;
  ObjectRef DeadEfDian;  // Dian: point. Where its death and melee hits show.

  void Die();

  void describe(Schema& s) override;
  void onTriggerEnter(Collider& other) override;
  void onFrame(float dt) override;
};

}  // namespace lark
