#pragma once

#include "platform/scene/component.h"

namespace lark {

// The pages that open over the pause panel.
struct PanelPause : Component {
  ObjectRef Joy, Sound;

  // The help on the controls, or on a touch screen the choice of button layouts.
  void TouchJoyButton();
  void OpenSetKey();
  void TouchSoundButton();
  void CloseJoy();
  void CloseSound();

  void describe(Schema& s) override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace lark
