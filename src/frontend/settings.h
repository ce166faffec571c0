#pragma once

#include <array>

#include "core/kinds.h"
#include "platform/scene/component.h"

namespace lark {

// One component for each setting. A change takes effect at once, and is saved in the same handler.

class Label;
class ScrollBar;

// The volumes. M is the music, A the effects.
struct SetSound : Component {
  Ref<Label> Music_text, Audio_text;

  void changeMusic(int percent);
  void changeEffects(int percent);
  void UpdateText();
  void SaveSound();

  void describe(Schema& s) override;
  void onEnable() override { UpdateText(); }
};

// The only setting that is not saved.
struct SetScreen : Component {
  void screen1600x900_windowed();
  void screen1920x1080_full();

  void describe(Schema& s) override;
};

// The layout of the on-screen buttons, and how fast the heroine flies.
struct SetKey_phone : Component {
  // The ends of the speed bar.
  static constexpr float kSlowest = 0.05f, kFastest = 0.1f;

  std::array<ObjectRef, 3> layoutMarks;
  Ref<ScrollBar> MoveSpeedBar;
  Ref<Label> T_Speed;

  void BtnsPos(int layout);
  // Takes the bar's value.
  void MoveSpeed();

  void describe(Schema& s) override;
  void onEnable() override;
};

struct Set_Difficulty : Component {
  std::array<ObjectRef, kDifficultyCount> marks;

  void TouchMe(int difficulty);
  void UpdateOn();

  void describe(Schema& s) override;
  void onEnable() override { UpdateOn(); }
};

// Whether the touch stick is fixed (on) or floats.
struct TouchMode : Component {
  ObjectRef On, Off;

  void TouchMe();
  void showMarks();

  void describe(Schema& s) override;
  void onEnable() override { showMarks(); }
};

}  // namespace lark
