#pragma once

#include "platform/assets/asset_names.h"
#include "platform/scene/component.h"

namespace lark {

// Destroys its object once it has been seen and has then spent `DelTime` off screen, in all.
struct InCamDelObj : Component {
  ObjectRef test;  // What to watch instead of the object itself.
  float DelTime = 5;
  bool IsInCam = false;
  float a = 0;  // Seconds off screen so far.

  void describe(Schema& s) override;
  void onFrame(float dt) override;
};

// Drifts an effect at a constant speed until its time is up.
struct Movebullet : Component {
  float Xspeed = 1, Yspeed = 0;
  float DelTime = 3;

  void describe(Schema& s) override;
  void onStart() override;
  void onFrame(float dt) override;
};

// A pooled effect: it plays its animation at each spawn and goes back after `delTime`.
struct Pool_Del : Component {
  float delTime = 0;
  SoundName audio;
  bool HaveAnimation = true;    // The Figure's "animation".
  bool StartAnimatior = false;  // The Animator's "Play".
  bool IsLoading_BattleToLevel = false, IsLoading_LevelToBattle = false, IsLoading_LevelToBattle_china = false;
  bool start = true;

  void describe(Schema& s) override;
  void onEnable() override;
  void onFrame(float dt) override;
};

// While `CanDelete` is set, counts `CanDeleteTime` down and destroys its object `DeletemeTime` after that.
struct Deleteme : Component {
  bool CanDelete = true;
  float CanDeleteTime = 0, DeletemeTime = 2;
  SoundName audio;

  void describe(Schema& s) override;
  void onEnable() override;
  void onFrame(float dt) override;
};

}  // namespace lark
