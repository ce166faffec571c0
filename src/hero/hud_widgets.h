#pragma once

#include <array>

#include "platform/scene/component.h"

namespace lark {

class Button;
class Label;

// Of the controller's hints beside the HUD's buttons, shows those of the weapon and skills that are in her slots.
struct JoyTips : Component {
  std::array<ObjectRef, 3> weapons;
  std::array<ObjectRef, 4> skills;

  void describe(Schema& s) override;
  void onFrame(float dt) override;
};

// Beside a button, the key of its action, or its controller button while the controller is the device in use.
struct ControlHint : Component {
  ObjectRef keys, pad;

  void describe(Schema& s) override;
  void onEnable() override { show(); }
  void onFrame(float /*dt*/) override { show(); }

 private:
  void show();
};

// Two tabs, one above the other. The chosen one sticks out.
struct ButtonOnlyOne : Component {
  Ref<Button> button01, button02;
  Ref<Label> b01_text, b02_text;
  bool b01_On = true, b02_On = false;

  void TouchButton01();
  void TouchButton02();

  void describe(Schema& s) override;
  void onStart() override;
};

}  // namespace lark
