// The hands of the headless game's player. They go through the same queue as a window's events.

#include <fmt/core.h>

#include "platform/input/input.h"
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
