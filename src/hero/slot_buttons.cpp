/*
 * Shows a skill's cooldown: starting one swaps the button's pictures, and onFrame then runs the
 * sweep and the countdown texts in use. Elapsed time does not end it here; it runs on until
 * endCooldown is called.
 */
#include "hero/slot_buttons.h"

#include "core/widgets.h"
#include "hero/in_game.h"
#include "platform/script.h"
#include "platform/ui/image.h"

namespace lark {

void Button_bullet::describe(Schema& s) { FIELDS(s, xuanzhong); }

void Button_Skill::describe(Schema& s) {
  FIELDS(s, SkillButton, SkillButton_ef, sweep);
  s.field("TimeTextStart", counting_[0]);
  s.field("TimeText2Start", counting_[1]);
  s.family("sk#_time", countdowns_);
}

void Button_Skill::startCooldown(float seconds, int slot) {
  counting_.at(slot) = true;
  countdowns_.at(slot) = seconds;
  startCooldownWithoutCountdown(seconds);
}

void Button_Skill::startCooldownWithoutCountdown(float seconds) {
  cooldown_ = seconds;
  elapsed_ = 0;
  SkillButton->hide();
  SkillButton_ef->show();
}

void Button_Skill::endCooldown() {
  counting_ = {};
  cooldown_ = 0;
  SkillButton_ef->hide();
}

void Button_Skill::onFrame(float dt) {
  // Zero means no cooldown, and leaving here also keeps the sweep from dividing by it.
  if (cooldown_ <= 0) return;
  elapsed_ += dt;
  if (sweep) sweep->setFillAmount(1 - elapsed_ / cooldown_);
  for (std::size_t slot = 0; slot < counting_.size(); ++slot) {
    if (!counting_[slot]) continue;
    countdowns_[slot] -= dt;
    // Shows the second that is under way: 2.4 s left reads 3, and 0.4 s reads 1.
    setText(hud().countdownTexts[slot], static_cast<int>(countdowns_[slot]) + 1);
  }
}

}  // namespace lark
