#pragma once

#include <array>

#include "platform/scene/component.h"

namespace lark {

class Body;

// Fenlie: to split. It drifts to the left, and breaks into smaller pieces when it is shot.
struct Trap_FenLie : Component {
  float HP = 5;
  float speed = 0;
  float FloatplayNum = 0;  // Chooses its drift.
  bool FloatPlay_IsRotate = false;
  ObjectRef DeadEffect;
  int FenLie = 0;  // How many of `FenLieObject` it leaves, up to four.
  ObjectRef FenLieObject;
  std::array<ObjectRef, 4> places;  // Weizhi: place.

  void describe(Schema& s) override;
  void onStart() override;
  void onFrame(float dt) override;
  void onTriggerEnter(Collider& other) override;
  void Die();
};

// Lajiao: chili. It is flung up at its start, and breaks into up to four different pieces.
struct Trap_FenLie_lajiao : Component {
  float HP = 5;
  bool IsFirst = false;  // A cleaver chops it.
  Ref<Body> rigibody;
  bool start = true;  // Still to be flung.
  bool FloatPlay_IsRotate = false;
  float RotateSpeed = 0;
  bool TimeOverDead = false;
  float DeadTime = 10;
  ObjectRef DeadEffect;
  std::array<ObjectRef, 4> pieces, places;

  void describe(Schema& s) override;
  void onStart() override;
  void onFrame(float dt) override;
  void onTriggerEnter(Collider& other) override;
  void Die();
};

// Tengman: vine. It bars the way until it is shot down, and then drops what hangs on it.
struct Trap_Tengman : Component {
  float HP = 5;
  std::array<ObjectRef, 10> burdens;
  ObjectRef DeadEffect;
  bool IsSuoMonster = false;  // The stage waits for it to fall.
  bool DeadToDestroy = false;

  void describe(Schema& s) override;
  void onTriggerEnter(Collider& other) override;
  void Die();
};

}  // namespace lark
