/*
 * Keeps small HUD pieces in step with the battle. The weapon and skill hints are picked again each
 * frame from the slots that `hud()` holds, and the key or pad hints from the last device used, so
 * neither has to be told of a change. The tabs are instead redrawn on a press, which sets both
 * flags together so that one of the two is chosen.
 */
#include "hero/hud_widgets.h"

#include <algorithm>

#include "core/widgets.h"
#include "hero/in_game.h"
#include "platform/input/input.h"
#include "platform/script.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace lark {
namespace {

constexpr float kFirstTabY = 177, kSecondTabY = 64;

// Shows the icon of that kind and hides the others, if it is one of those listed.
template <class Kind>
void showIconOf(Kind kind, std::initializer_list<Kind> kinds, std::span<const ObjectRef> icons) {
  // A kind's place in `kinds` is its icon's place in `icons`, so both must be in the same order:
  // Bullet04, third in its list, shows `weapons[2]`. A kind that isn't listed leaves the icons as
  // they were.
  const auto found = std::ranges::find(kinds, kind);
  if (found != kinds.end()) showOnly(icons, static_cast<int>(found - kinds.begin()));
}

void drawTab(Button& tab, Label& caption, float y, bool chosen) {
  tab.object().setLocalPosition({chosen ? -692 : -740, y, 0});
  caption.tint = chosen ? Color{1, 1, 1, 1} : Color{82 / 255.0f, 17 / 255.0f, 60 / 255.0f, 1};
}

void chooseTab(ButtonOnlyOne& pair, bool first) {
  pair.b01_On = first;
  pair.b02_On = !first;
  drawTab(*pair.button01, *pair.b01_text, kFirstTabY, first);
  drawTab(*pair.button02, *pair.b02_text, kSecondTabY, !first);
}

}  // namespace

void JoyTips::describe(Schema& s) {
  s.family("bullet##", weapons);
  s.family("skill##", skills);
}

void JoyTips::onFrame(float /*dt*/) {
  showIconOf(hud().Bullet01Num, {Weapon::Bullet01, Weapon::Bullet02, Weapon::Bullet04}, weapons);
  // Each slot has its own pair of icons, so that drawing one slot doesn't hide the other's.
  // Skill03 is at 1 in its pair, which is `skills[2]`.
  showIconOf(hud().Skill01Num, {Skill::Skill01, Skill::Skill03}, std::array{skills[0], skills[2]});
  showIconOf(hud().Skill02Num, {Skill::Skill02, Skill::Skill04}, std::array{skills[1], skills[3]});
}

void ControlHint::describe(Schema& s) { FIELDS(s, keys, pad); }

void ControlHint::show() {
  const bool controller = input().lastDevice() == InputDevice::Controller;
  setShown(pad, controller);
  setShown(keys, !controller);
}

void ButtonOnlyOne::describe(Schema& s) {
  FIELDS(s, button01, button02, b01_text, b02_text, b01_On, b02_On);
  METHODS(s, TouchButton01, TouchButton02);
}

// The first tab isn't drawn here and keeps the look that it was laid out with until a press
// changes the choice.
void ButtonOnlyOne::onStart() { drawTab(*button02, *b02_text, kSecondTabY, false); }

void ButtonOnlyOne::TouchButton01() {
  if (!b01_On) chooseTab(*this, true);
}

void ButtonOnlyOne::TouchButton02() {
  if (!b02_On) chooseTab(*this, false);
}

}  // namespace lark
