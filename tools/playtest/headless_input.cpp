// The hands of the headless game's player. They go through the same queue as a window's events.

#include <fmt/core.h>

#include <algorithm>

#include "platform/input/input.h"
#include "platform/system/strings.h"
#include "platform/ui/rect.h"
#include "playtest/headless_game.h"

namespace lark {
namespace {

void feedKey(std::string_view key, bool down) {
  keyControl(key);  // Throws for an unknown name, here rather than in the next frame.
  input().feed(KeyEvent{std::string(key), down});
}

}  // namespace

void HeadlessGame::hold(std::string_view key) { feedKey(key, true); }

void HeadlessGame::release(std::string_view key) { feedKey(key, false); }

void HeadlessGame::press(std::string_view key) {
  hold(key);
  frame();
  release(key);
  frame();
}

void HeadlessGame::pressButton(std::string_view button) {
  std::vector<std::string> buttons;
  for (const PadControl& control : padControls()) {
    if (control.reading == control.name) buttons.emplace_back(control.name);  // A stick's way reads an axis.
  }
  if (std::ranges::find(buttons, button) == buttons.end()) throw UsageError(unknownName("button", button, buttons));
  for (const float value : {1.f, 0.f}) {
    input().feed(ControllerEvent{std::string(button), value});
    frame();
  }
}

void HeadlessGame::click(std::string_view widgetPath) {
  const Object& widget = (*this)[widgetPath];
  if (!widget.isActive()) throw UsageError(fmt::format("can't click {}: it is not shown", widget.path()));
  clickAt(screenCentreOf(widget));
}

void HeadlessGame::clickAt(Vec2 screenPoint) {
  input().feed(MouseMoveEvent{screenPoint});
  for (const bool down : {true, false}) {
    input().feed(MouseButtonEvent{MouseButton::Left, down, screenPoint});
    frame();
  }
}

}  // namespace lark
