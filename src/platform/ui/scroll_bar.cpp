/*
 * Turns the pointer's place across the box into a value, and shows that value through a fill and a
 * handle. Drags and nudges both end in moveTo, which runs onChange.
 */
#include "platform/ui/scroll_bar.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/object.h"
#include "platform/scene/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"

namespace lark {
namespace {

// The value snaps to these, so that nudges gather no rounding error.
constexpr float kSteps = 100;

}  // namespace

void ScrollBar::describe(Schema& s) {
  Graphic::describe(s);
  FIELDS(s, value, fill, handle, onChange);
  METHODS(s, nudge);
}

void ScrollBar::onAfterFrame(float /*dt*/) {
  const Area box = areaOf(object());
  if (fill) fill->setFillAmount(value);
  if (handle) handle->setLocalPosition({std::lerp(box.min.x, box.max.x, value), 0, 0});
}

bool ScrollBar::onPointerDown(Vec2 point) {
  onPointerMove(point);
  return true;
}

void ScrollBar::onPointerMove(Vec2 point) {
  const Area box = areaOf(object());
  moveTo((screenToLocal(object(), point).x - box.min.x) / box.size().x);
}

void ScrollBar::moveTo(float wanted) {
  const float next = std::round(std::clamp(wanted, 0.0f, 1.0f) * kSteps) / kSteps;
  // The snapped value is compared, so from 0.5 a wanted 0.504 rounds back to 0.5 and onChange does
  // not run.
  if (std::exchange(value, next) != next) onChange.run();
}

}  // namespace lark
