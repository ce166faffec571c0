#pragma once

#include "hero/shot_kinds.h"
#include "platform/assets/asset_names.h"
#include "platform/scene/component.h"

namespace lark {

class Body;

// One of the heroine's shots. It flies, shows its hits and ends by itself; whatever it touches takes the damage.
class Element : public Component {
 public:
  SIDE side = SIDE::NONE;
  SIDE_sup side_sup = SIDE_sup::None;
  float Power = 1;
  float fireRate = 10;      // Shots a second; the firing code reads it from the template.
  bool isnotigger = false;  // Boss bodies ignore it.
  ObjectRef baba;           // Baba: dad. The carrier, which goes back to the pool in its place.

  float speed = 0;
  int direction = 1;
  float InitSpeed = 0;
  bool Start_InitSpeed = false;
  // Off screen, PLAYER02 lingers for a while and Nodead ends at all.
  bool OutCamDead = false;
  bool IsRotation = false;
  float RotationSpeed = 5;

  // Thrown kinds.
  Ref<Body> rigibody;
  float F_Xmin = 6, F_Xmax = 12, F_Ymin = 4, F_Ymax = 7;
  float bullet04_a2_jumptime = 0;

  // Boomerangs: the most that one may drift in a step on its way back, and what this one does.
  float Y_Random = 1, Y_random = 0;

  ObjectRef FireEffect, HitEffect, NoHitEffect;
  SoundName audio;
  bool CanShake = false;    // Its hits shake the camera.
  bool IsShake = true;      // The same, for skill 1.
  bool HaveTuowei = false;  // Tuowei: trail.
  bool HaveAnimation = false, StartAnimatior = false;
  int Bullet09Ronadm = 0;  // Which of its eight clips a PLAYER09 shot plays.

  bool start = true, start2 = true, NoneDelStart = true;
  float timestart = 0;

  void describe(Schema& s) override;
  void onEnable() override;
  void onStart() override;
  void onStep(float dt) override;
  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  // What goes back to the pool when the shot ends.
  Object& carrier() const;
};

// Whether a gun whose timer reads `timer` may fire `shot` again: its interval is the template's own.
bool isDue(float timer, ObjectRef shot);

}  // namespace lark
