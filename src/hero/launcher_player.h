#pragma once

#include <array>

#include "hero/shot_kinds.h"
#include "platform/scene/component.h"

namespace lark {

// A shot of the heroine's that fires further shots from its fire points, in the pattern that `side` names.
struct Launcher_Player : Component {
  SIDE side = SIDE::NONE;
  SIDE_sup side_sup = SIDE_sup::None;
  ObjectRef Bullet, Bullet2, Bullet3;
  std::array<ObjectRef, 8> firePoints;
  bool CanFire = true;

  // The volley (NONE).
  bool InthisTransform = false;  // Its shots become its children.
  bool Dead_0_Time = true;       // It goes back to the pool once it has fired.
  ObjectRef BABA;                // Baba: dad. What goes back in its place.

  // The stream (PLAYERSKILL02).
  float Ski02FireStopTime = 2;
  float fireTimer = 0;

  void describe(Schema& s) override;
  void onEnable() override;
  void onFrame(float dt) override;
};

}  // namespace lark
