#pragma once

#include <array>

#include "hero/shot_kinds.h"
#include "platform/assets/asset_names.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace lark {

class Body;
class Element;

// A shot fired at the heroine. It flies and ends by itself; she takes the damage by her own rules.
// Enabling puts it and its carrier at the origin, so whoever spawns it places it afterwards.
class Element_Monster : public Component {
 public:
  SIDE side = SIDE::NONE;
  float Power = 1;
  bool IsSP = false;  // A melee swing turns it into skill points.
  ObjectRef BABA;     // Baba: dad. The carrier, which goes back to the pool in its place.

  float speed = 0;
  int direction = 1;
  bool IsRotate = false;
  float RotateValue = 10, RotateValueRandom = 0;

  bool OutcameraDead = true;
  float DelTime = 0.2f;      // From leaving the screen to its end.
  bool OnlyTimeDel = false;  // It ends after a fixed time instead.

  // Lobbed: thrown at random within these ranges or, with `Force_Rot`, the way that its template is turned.
  Ref<Body> rigibody;
  float ForceBullet_x_min = -6, ForceBullet_x_max = 3, ForceBullet_y_min = 3, ForceBullet_y_max = 6;
  bool Force_Rot = false;
  float ForceBullet_x = 0, ForceBullet_y = 0;

  // Splitting: one `DivisionBullet` for each fire point, turned as that is.
  float HP = 1;
  ObjectRef DivisionBullet;
  std::array<ObjectRef, 4> divisionPoints;

  // Whirling: the most that it may drift in a step on its way back, and what this one does.
  float Y_Random = 1, Y_random = 0;

  // Floating.
  float FloatplayNum = 0;
  bool isfloating = true, isfloating2 = false;
  bool FloatPlay_IsRotate = true;

  // Homing: the waits before it takes aim again. A second or third of 0 is skipped.
  std::array<float, 3> aimWaits{0.2f, 0, 0};
  Vec3 ToHeroRot{0};
  bool HaveHeroPosition = false;

  ObjectRef FireEffect, HitEffect;
  SoundName audio;
  int BossYuRandom = 0;  // Which of its three clips a fish plays.

  bool isdead = false;  // A dropped monster was shot or has landed; it dies at its next contact.
  bool start = true;
  float timestart = 0;

  void describe(Schema& s) override;
  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onStep(float dt) override;
  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(Collider& other) override;

  // What goes back to the pool when the shot ends.
  Object& carrier() const;

 private:
  // What a life can change, and the next must not inherit.
  struct Fresh {
    float HP = 0, speed = 0;
    bool isdead = false, isfloating = true, isfloating2 = false;
  };

  void meetShot(const Element& shot);
  void meetHeroine();
  void playDeath();

  Fresh fresh_;
  bool lostCollider_ = false;
};

}  // namespace lark
