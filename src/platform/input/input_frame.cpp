// Turns the events that have come in into the state of one frame.

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"

namespace lark {
namespace {

// The gap between the two keeps a trembling stick or trigger from pressing again and again.
constexpr float kDownAbove = 0.5f;
constexpr float kUpBelow = 0.35f;

constexpr float kRepeatDelay = 0.4f;
constexpr float kRepeatInterval = 0.12f;

// The dead zone is round, so that it does not bend a stick's direction, and the value rises from 0 at its edge.
float padValue(const std::map<std::string, float, std::less<>>& readings, const PadControl& control, float deadZone) {
  const auto read = [&](std::string_view name) {
    const auto found = readings.find(name);
    return found == readings.end() ? 0 : found->second;
  };
  const float along = read(control.reading) * control.sign;
  const float tilt = std::hypot(along, read(control.crossReading));
  if (along <= 0 || tilt <= deadZone) return 0;
  return std::min(1.f, along / tilt * (tilt - deadZone) / (1 - deadZone));
}

}  // namespace

void Input::beginFrame(float realSeconds) {
  for (State& control : states_) {
    control.wasDown = control.down;
    control.consumed = false;
    control.repeats = control.down && (control.untilRepeat -= realSeconds) <= 0;
    if (control.repeats) control.untilRepeat = kRepeatInterval;
  }
  std::erase_if(pointers_, [](const Pointer& pointer) { return pointer.released; });
  for (Pointer& pointer : pointers_) pointer.pressed = false;
  mouseMoved_ = blocked_ = false;

  const auto applyEvent = [this](const auto& event) { return apply(event); };
  while (!queue_.empty() && std::visit(applyEvent, queue_.front())) queue_.pop_front();
}

bool Input::set(Control control, float value, InputDevice device) {
  State& now = state(control);
  const bool down = value > (now.down ? kUpBelow : kDownAbove);
  if (down != now.down && now.down != now.wasDown) return false;
  if (down && !now.down) {
    now.repeats = true;
    now.untilRepeat = kRepeatDelay;
    lastDevice_ = device;
  }
  now.value = value;
  now.down = down;
  return true;
}

bool Input::setPointer(std::int64_t id, FingerPhase phase, Vec2 position) {
  const auto pointer = std::ranges::find(pointers_, id, &Pointer::id);
  if (pointer == pointers_.end()) {
    if (phase == FingerPhase::Down) pointers_.push_back({id, position, true});
    return true;
  }
  // A press is seen where it landed and a release where it lifted, before the pointer moves on.
  if (pointer->pressed || pointer->released) return false;
  pointer->position = position;
  pointer->released = phase == FingerPhase::Up;
  return true;
}

// All controllers play as one.
bool Input::mergeControllers() {
  bool complete = true;
  for (const PadControl& control : padControls()) {
    float value = 0;
    for (const auto& [id, readings] : controllers_)
      value = std::max(value, padValue(readings, control, map_.deadZone()));
    complete &= set(padControl(control), value, InputDevice::Controller);
  }
  return complete;
}

bool Input::apply(const KeyEvent& event) {
  const std::optional<Control> key = findKey(event.key);
  return !key || set(*key, event.down, InputDevice::Keyboard);
}

bool Input::apply(const MouseMoveEvent& event) {
  if (!setPointer(Pointer::kMouse, FingerPhase::Move, event.position)) return false;
  mouseMoved_ |= event.position != mousePosition_;
  mousePosition_ = event.position;
  return true;
}

bool Input::apply(const MouseButtonEvent& event) {
  if (!apply(MouseMoveEvent{event.position})) return false;
  if (!set(mouseControl(event.button), event.down, InputDevice::Mouse)) return false;
  return event.button != MouseButton::Left ||
         setPointer(Pointer::kMouse, event.down ? FingerPhase::Down : FingerPhase::Up, event.position);
}

bool Input::apply(const FingerEvent& event) {
  lastDevice_ = InputDevice::Touch;
  return setPointer(event.finger, event.phase, event.position);
}

bool Input::apply(const ControllerEvent& event) {
  controllers_[event.controller][event.control] = event.value;
  return mergeControllers();
}

bool Input::apply(const ControllerPlugEvent& event) {
  if (event.connected) {
    controllers_.try_emplace(event.controller);
  } else {
    controllers_.erase(event.controller);
  }
  return mergeControllers();
}

// The releases will go to another window.
bool Input::apply(const FocusLostEvent&) {
  for (auto& [id, readings] : controllers_) readings.clear();
  for (State& control : states_) {
    control.value = 0;
    control.down = false;
  }
  for (Pointer& pointer : pointers_) {
    pointer.pressed = false;
    pointer.released = pointer.cancelled = true;
  }
  return true;
}

}  // namespace lark
