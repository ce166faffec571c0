#pragma once

#include <array>

#include "platform/scene/component.h"

namespace lark {

class Button;
class Label;

// In a picture of the controls, shows the weapon and skills that are in her slots.
struct JoyTips : Component {
  std::array<ObjectRef, 3> weapons;
  std::array<ObjectRef, 4> skills;

  void describe(Schema& s) override;
  void onFrame(float dt) override;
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
