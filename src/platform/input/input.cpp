/*
 * Answers what the player does in the current frame, from the states and pointers that
 * beginFrame() has prepared. An action is a list of controls, and most questions about it ask
 * whether one of them fits. Consuming and blocking change only flags, which beginFrame() clears,
 * so both last until the next frame.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace lark {

Input::Input(const Data& settings) : map_(settings), states_(static_cast<std::size_t>(controlCount())) {}

bool Input::pressed(Control control) const {
  return held(control) && !state(control).wasDown && !state(control).consumed;
}

// A second key of the action counts as a new press even while the first is held.
bool Input::pressed(std::string_view action) const {
  return std::ranges::any_of(map_.action(action).controls, [this](Control control) { return pressed(control); });
}

bool Input::held(std::string_view action) const {
  return std::ranges::any_of(map_.action(action).controls, [this](Control control) { return held(control); });
}

// With two keys of an action down, letting go of one is no release; only the last one is.
bool Input::released(std::string_view action) const {
  const std::vector<Control>& controls = map_.action(action).controls;
  return std::ranges::any_of(controls, [this](Control control) { return released(control); }) &&
         std::ranges::none_of(controls, [this](Control control) { return state(control).down; });
}

// The press itself counts, then the moment 0.4 seconds later, then about every 0.12 seconds.
bool Input::repeated(std::string_view action) const {
  return std::ranges::any_of(map_.action(action).controls, [this](Control control) {
    return held(control) && state(control).repeats && !state(control).consumed;
  });
}

bool Input::consume(std::string_view action) {
  // Read before the marking below, which would hide the press. The mark is on the control, so
  // other actions bound to it miss the press too, but it still counts as held.
  const bool wasPressed = pressed(action);
  for (Control control : map_.action(action).controls) state(control).consumed = true;
  return wasPressed;
}

bool Input::consumeButtons(std::string_view action) {
  const auto& [controls, keyCount] = map_.action(action);
  // Keys come first in the list: with two keys and one button, this leaves the third control.
  const auto buttons = std::span(controls).subspan(keyCount);
  const bool wasPressed = std::ranges::any_of(buttons, [this](Control control) { return pressed(control); });
  for (Control control : buttons) state(control).consumed = true;
  return wasPressed;
}

float Input::strength(std::string_view action) const {
  float strongest = 0;
  for (Control control : map_.action(action).controls) strongest = std::max(strongest, state(control).value);
  return strongest;
}

float Input::axis(std::string_view name) const {
  const InputMap::Axis& ends = map_.axis(name);
  // Opposite ends cancel out: a key at 1 against a stick at 0.4 gives 0.6. An axis without ends
  // gives 0 before its missing actions are looked up.
  return blocked_ || ends.positive.empty() ? 0 : strength(ends.positive) - strength(ends.negative);
}

float Input::touchAxis(std::string_view name) const {
  const auto found = touchAxes_.find(name);
  return blocked_ || found == touchAxes_.end() ? 0 : found->second;
}

// The value stays until it is set again; beginFrame() doesn't reset it.
void Input::setTouchAxis(std::string_view name, float value) {
  touchAxes_[std::string(name)] = std::clamp(value, -1.f, 1.f);
}

int Input::touchCount() const {
  return static_cast<int>(std::ranges::count_if(
      pointers_, [](const Pointer& pointer) { return pointer.id != Pointer::kMouse && !pointer.cancelled; }));
}

void Input::blockThisFrame() {
  blocked_ = true;
  for (Pointer& pointer : pointers_) {
    pointer.pressed = false;
    // Nothing takes this back, so a finger that is down now gives no click even if it lifts in a
    // later frame.
    pointer.cancelled = true;
  }
}

std::string Input::keyLabel(std::string_view action) const {
  const auto& [controls, keyCount] = map_.action(action);
  return keyCount > 0 ? labelOf(controls.front()) : std::string();
}

std::string Input::buttonLabel(std::string_view action) const {
  const auto& [controls, keyCount] = map_.action(action);
  return keyCount < controls.size() ? labelOf(controls[keyCount]) : std::string();
}

}  // namespace lark
