#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/ui/image.h"

namespace lark {

class Slider;

// The HUD's row of hearts.
struct HPUI : Component {
  std::array<ObjectRef, 6> hearts, frames;
  bool CanHp = true, CanHpMax = true;  // Ask for a redraw of the hearts, and of their frames.

  void Hp();
  void HpMax();

  void describe(Schema& s) override;
  void onEnable() override { CanHpMax = true; }
  void onFrame(float dt) override;
};

// The fill of a bar from 0 to 1 whose box shrinks with its value: the picture is cut short rather than squeezed.
struct BloodImage : Image {
  Ref<Slider> _BloodSlider;  // If unset, its grandparent's.

  void describe(Schema& s) override;
  void onAfterFrame(float dt) override;
};

}  // namespace lark
