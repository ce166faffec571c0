/*
 * Updates the skill point bar only when a flag asks for it, and clears that flag in the same
 * frame. The resize comes first, so a redraw asked for with it meets the new maximum.
 */
#include "hero/skill_point_ui.h"

#include <algorithm>
#include <utility>

#include "hero/player.h"
#include "platform/script.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"

namespace lark {
namespace {

constexpr int kMostPoints = 30;
constexpr float kWidthPerPoint = 12, kHeight = 40;

}  // namespace

void SkillPointUI::describe(Schema& s) { FIELDS(s, SPbar, SPbarBg, SPBG_Break, SP_Break); }

void SkillPointUI::onFrame(float /*dt*/) {
  if (std::exchange(SPBG_Break, false)) {
    // A cap of 20 makes both bars 240 wide; anything above 30 stays at 360.
    const auto cap = static_cast<float>(std::min(heroine().skillPointCap(), kMostPoints));
    for (const Ref<Slider>& bar : {SPbar, SPbarBg}) {
      bar->max = cap;
      bar->object().get<Rect>().size = {cap * kWidthPerPoint, kHeight};
    }
    SPbarBg->value = cap;
  }
  if (std::exchange(SP_Break, false)) SPbar->value = static_cast<float>(heroine().SkillPoint);
}

}  // namespace lark
