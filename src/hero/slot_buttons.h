#pragma once

#include <array>

#include "platform/scene/component.h"

namespace lark {

class Image;

// A weapon's button on the HUD.
struct Button_bullet : Component {
  ObjectRef xuanzhong;  // Xuanzhong: selected. Lit while the weapon fires.

  void describe(Schema& s) override;
};

// A skill's button on the HUD. It shows a cooldown, which `InGame` times.
class Button_Skill : public Component {
 public:
  ObjectRef SkillButton;     // Shown while the skill can be cast.
  ObjectRef SkillButton_ef;  // Shown while it cools down,
  Ref<Image> sweep;          // with this running out like a clock.

  // The seconds go into the countdown text of that slot.
  void startCooldown(float seconds, int slot);
  void startCooldownWithoutCountdown(float seconds);
  void endCooldown();

  void describe(Schema& s) override;
  void onFrame(float dt) override;

 private:
  std::array<bool, 2> counting_{};
  std::array<float, 2> countdowns_{};
  float cooldown_ = 0, elapsed_ = 0;
};

}  // namespace lark
