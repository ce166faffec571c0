/*
 * Chooses the button that the menu keys act on. Each update gathers the reachable buttons and lets
 * a shortcut click one at once. Otherwise a moved mouse may take the focus, settle rests it on the
 * latest choice still reachable, and Ok or a direction is applied last. The choices are kept in
 * chosen_, which select reorders and settle only reads.
 */
#include "platform/ui/focus.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/mask.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/rect.h"

namespace lark {
namespace {

struct Move {
  std::string_view action;
  Vec2 direction;
};
constexpr Move kMoves[] = {{"Left", {-1, 0}}, {"Right", {1, 0}}, {"Up", {0, 1}}, {"Down", {0, -1}}};
constexpr std::string_view kOk = "Ok";

// A button in the same row or column wins over a nearer one off to the side.
constexpr float kGapCost = 3;
constexpr float kOffsetCost = 0.3f;

std::vector<Button*> reachableButtons() {
  std::vector<Button*> reachable;
  for (Touchable* widget : touchablesInDrawOrder()) {
    if (widget->type().is(kTypeKey<Mask>)) {
      // Widgets come in draw order, so a mask removes only the buttons gathered before it, which
      // lie beneath. Just the centre is tested: a button partly covered can still be reached.
      std::erase_if(reachable, [&](const Button* below) { return widget->covers(screenCentreOf(below->object())); });
    } else if (widget->type().is(kTypeKey<Button>)) {
      auto* button = static_cast<Button*>(widget);
      if (button->isUsable() && button->focusable) reachable.push_back(button);
    }
  }
  return reachable;
}

Area worldAreaOf(const Button& button) {
  const Area area = areaOf(button.object());
  const Vec2 a = button.object().placement().point({area.min, 0});
  const Vec2 b = button.object().placement().point({area.max, 0});
  // A negative scale swaps the corners, so the smaller and larger of each coordinate are taken
  // again.
  return {glm::min(a, b), glm::max(a, b)};
}

Button* nearestToward(Vec2 direction, const Button& start, std::span<Button* const> buttons) {
  const int along = direction.x != 0 ? 0 : 1, across = 1 - along;
  const Area from = worldAreaOf(start);
  Button* nearest = nullptr;
  float lowestCost = std::numeric_limits<float>::max();
  for (Button* button : buttons) {
    const Area to = worldAreaOf(*button);
    const Vec2 offset = to.centre() - from.centre();
    const float ahead = glm::dot(offset, direction);
    // One that is only a little out of line with the start is beside it, not ahead of it.
    if (ahead <= std::min(from.size()[along], to.size()[along]) / 2) continue;
    const float gap = std::max({0.0f, to.min[across] - from.max[across], from.min[across] - to.max[across]});
    // Moving right, a button 300 ahead in the same row costs 300. One 200 ahead whose box is 50
    // clear of the row, with its centre 150 off, costs 200 + 150 + 45 = 395 and loses.
    const float cost = ahead + gap * kGapCost + std::abs(offset[across]) * kOffsetCost;
    if (cost < lowestCost) {
      lowestCost = cost;
      nearest = button;
    }
  }
  return nearest;
}

bool isAmong(const Touchable* widget, std::span<Button* const> buttons) {
  return std::find(buttons.begin(), buttons.end(), widget) != buttons.end();
}

}  // namespace

void Focus::select(Ref<Button> button) {
  selected_ = button;
  cleared_ = !button;
  // A button chosen again moves to the end instead of being listed twice, and empty handles are
  // dropped.
  std::erase_if(chosen_, [&](const Ref<Button>& earlier) { return !earlier || earlier == button; });
  if (button) chosen_.push_back(button);
}

void Focus::update() {
  const std::vector<Button*> reachable = reachableButtons();
  shown_ = false;
  if (reachable.empty()) return;

  for (Button* button : reachable) {
    if (!button->shortcut.empty() && input().consume(button->shortcut)) return button->click();
  }

  const Move* move = std::ranges::find_if(kMoves, [](const Move& each) { return input().repeated(each.action); });
  const bool moving = move != std::end(kMoves);
  Touchable* hovered = pointerRouter().hovered();
  // A mouse at rest over a button does not take the focus back from the keys. Moving to another
  // button also ends the cleared state, through select.
  if (input().mouseMoved() && isAmong(hovered, reachable)) moveTo(static_cast<Button*>(hovered));
  if (cleared_ && !moving && !input().pressed(kOk)) return;

  // The key that brings the focus back does nothing more: the player has yet to see where it is.
  const bool wasCleared = std::exchange(cleared_, false);
  settle(reachable);
  shown_ = true;
  if (wasCleared) return;

  if (input().consume(kOk)) {
    // settle may have picked this button only as the first reachable, so it is recorded as a
    // choice. Doing so before the click lets a selection made by the click come later.
    select(selected_);
    selected_->click();
  } else if (moving) {
    moveTo(nearestToward(move->direction, *selected_, reachable));
  }
}

void Focus::settle(std::span<Button* const> reachable) {
  const auto latest = std::find_if(chosen_.rbegin(), chosen_.rend(),
                                   [&](const Ref<Button>& button) { return isAmong(button.get(), reachable); });
  // With A, B and C chosen in that order and C out of reach, B gets the focus. front() needs a
  // list that is not empty, which update has checked.
  selected_ = latest != chosen_.rend() ? *latest : reachable.front();
}

void Focus::moveTo(Button* button) {
  if (!button || button == selected_.get()) return;
  select(button);
  if (button->focusSound) audio().playOnce(button->focusSound.name);
}

}  // namespace lark
