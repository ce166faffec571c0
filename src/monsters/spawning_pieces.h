#pragma once

#include <array>

#include "platform/scene/component.h"

// Set pieces that bring monsters or traps into the scenery. Most work only while an object that they watch is on
// screen.

namespace lark {

struct Testing;

// Gouwu: kennel. One monster comes out of each of its two windows (chuang).
struct Trap_gouwu : Component {
  struct Window {
    ObjectRef frame, effect, monster;
    float delay = 0;
    bool waiting = true;
  };

  std::array<Window, 2> windows;
  ObjectRef testing;
  float DeadTime = 12;           // From leaving the screen to its end.
  bool TransfotmInThis = false;  // The monsters are its own children.
  bool InCam = false;

  void describe(Schema& s) override;
  void onFrame(float dt) override;
};

// Hands one formation to the formation spawner.
struct Trap_Group : Component {
  ObjectRef Group01;
  ObjectRef testing;
  float LoadTime = 0;
  bool FollowY = false;  // The formation comes at the height of this object.
  bool Candead = false;
  float DeadTime = 70;
  bool start = true;

  void describe(Schema& s) override;
  void onStart() override;
  void onFrame(float dt) override;
};

// Guandao: pipe. A monster comes out after `LoadTime` and, if it loops, another every `FireTime`.
struct Trap_Guandao_Monster : Component {
  ObjectRef Monster01;
  ObjectRef FireDian01, test;
  bool CanFire = false, loop = true;
  float LoadTime = 0, FireTime = 1;
  float time = 0;
  bool start = true, startLoop = false;

  void describe(Schema& s) override;
  void onFrame(float dt) override;
};

// An ambush: one monster, when the heroine enters the probe.
struct Trap_HeroInStart : Component {
  ObjectRef monster, StartEffect;
  Ref<Testing> testing;
  bool InThisTransform = false;
  bool canmove = false;  // It springs in the next frame.

  void describe(Schema& s) override;
  void onFrame(float dt) override;
};

// Niaowo: bird's nest. It hatches monsters until it is shot down.
struct Trap_niaowo : Component {
  std::array<ObjectRef, 3> monsters;  // Filled from the first.
  ObjectRef testing, fireDian01;
  ObjectRef FireEffect_Monster01, DeadEffect;
  float HP = 10;
  bool WUDI = false;  // Wudi: invincible.
  float FireTime_Monster01 = 0.5f;
  bool IsRandom = false;  // Each wait is from half to twice that.
  bool InThisTransfrom = false, AddRot = false;
  bool NoDead = false;  // It outlives leaving the screen.

  bool InCamera = false, StartRandom = true;
  float time = 0, RandomNam = 0, MonsterRandom = 0;

  void describe(Schema& s) override;
  void onFrame(float dt) override;
  void onTriggerEnter(Collider& other) override;
  void Die();

 private:
  void hatch();
};

// Puts a trap drawn at random on each of its points, never the same one twice running.
struct TRAP_Random : Component {
  static constexpr int kMost = 10;

  std::array<ObjectRef, kMost> traps, points;
  int TrapNums = 0, TrapDianNum = 0;  // How many of each are in use.
  int RandomNum = 0, t_num = 0;       // This pick and the last, from 1.
  bool start = true, allstart = true;

  void describe(Schema& s) override;
  void onCreate() override;
  void TrapStart();
  void NumSame(ObjectRef point);
};

}  // namespace lark
