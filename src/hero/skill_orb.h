#pragma once

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace lark {

// An orb on the HUD that leaps from where it was won, flies to the super button and gives its skill points there.
struct Effect_UiSkillpoint : Component {
  int Sorce = 1;          // Its points: 1 or 2.
  bool BulletSP = false;  // Struck from a shot, and sets off sooner.
  ObjectRef obj;          // Its picture.
  ObjectRef DeadEffect;

  Vec3 x{0};  // Where it is going.
  float starttime = 0;
  int a = 1;  // Which of four leaps it makes.

  void describe(Schema& s) override;
  void onEnable() override;
  void onFrame(float dt) override;
};

// The instant of slow motion that rewards striking a skill point from a shot.
struct Effect_UiSkillpoint2_ef : Component {
  void onEnable() override;
};

}  // namespace lark
