/*
 * Follows each press from where it lands to its end. An update renews the input block of running
 * masks, moves or ends the existing grips, starts new ones from fresh presses, and last finds what
 * the mouse is over. Widgets are sought from the top of the draw order down, and a grip ends early
 * if its widget stops running or is activated anew.
 */
#include "platform/ui/pointer_router.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/mask.h"

namespace lark {
namespace {

Touchable* topmostAt(Vec2 point) {
  const std::vector<Touchable*> widgets = touchablesInDrawOrder();
  const auto top = std::find_if(widgets.rbegin(), widgets.rend(), [&](Touchable* w) { return w->covers(point); });
  return top == widgets.rend() ? nullptr : *top;
}

// A panel may open between a press and its release.
bool isMaskedAt(const Touchable& widget, Vec2 point) {
  const std::vector<Touchable*> widgets = touchablesInDrawOrder();
  // The search starts at the widget, so masks beneath it do not count. A widget that is no longer
  // listed leaves an empty range and counts as unmasked.
  return std::any_of(std::ranges::find(widgets, &widget), widgets.end(),
                     [&](const Touchable* above) { return above->type().is(kTypeKey<Mask>) && above->covers(point); });
}

}  // namespace

Touchable* PointerRouter::hovered() const { return hovered_.get(); }

void PointerRouter::update() {
  Scene::current().forEachRunning<Mask>([](const Mask& mask) {
    if (mask.blocksKeys) input().blockThisFrame();
  });

  // Old grips go first, so a new one gets its first move or release in the next update.
  std::erase_if(grips_, [this](const Grip& grip) { return !follow(grip); });
  for (const Pointer& pointer : input().pointers()) {
    if (pointer.pressed) grab(pointer);
  }

  if (input().mouseMoved()) mouseInUse_ = true;
  if (input().touchCount() > 0 || input().blocked()) mouseInUse_ = false;
  hovered_ = mouseInUse_ ? topmostAt(input().mousePosition()) : nullptr;
}

void PointerRouter::grab(const Pointer& pointer) {
  Touchable* widget = topmostAt(pointer.position);
  if (!widget) return;
  // The activation is noted before the handler runs, so a change made to it there ends the grip at
  // the next update.
  const Grip grip{pointer.id, widget, widget->object().activation()};
  guarded(widget->object(), [&] {
    if (widget->onPointerDown(pointer.position)) grips_.push_back(grip);
  });
}

// False once the grip is over.
bool PointerRouter::follow(const Grip& grip) {
  Touchable* widget = grip.widget.get();
  if (!widget || !widget->isRunning() || widget->object().activation() != grip.activation) return false;

  const auto pointers = input().pointers();
  const auto pointer = std::ranges::find(pointers, grip.pointer, &Pointer::id);
  const bool lost =
      pointer == pointers.end() || pointer->cancelled || (pointer->released && isMaskedAt(*widget, pointer->position));
  guarded(widget->object(), [&] {
    if (lost) {
      widget->onPointerLost();
    } else if (pointer->released) {
      widget->onPointerUp(pointer->position);
    } else {
      widget->onPointerMove(pointer->position);
    }
  });
  // lost has to be tested first, because pointer may be the end of the list.
  return !lost && !pointer->released;
}

}  // namespace lark
