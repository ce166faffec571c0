/*
 * Turns a finger's offset from a centre into a tilt and two touch axes. onPointerDown fixes the
 * centre, later moves are measured from it, and letting go returns the tilt to zero. Each change
 * passes through tiltTo, so knob and axes stay in step.
 */
#include "platform/ui/touch_stick.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/painter.h"
#include "platform/scene/schema.h"
#include "platform/system/screen.h"
#include "platform/ui/rect.h"

namespace lark {
namespace {

// It lies over the action, which has to show through.
constexpr float kHeldOpacity = 0.8f;
constexpr float kIdleOpacity = 0.5f;

}  // namespace

void TouchStick::describe(Schema& s) {
  Graphic::describe(s);
  FIELDS(s, floating, reach, travel, deadZone, basePicture, knobPicture, baseSize, knobSize);
  s.field("tilt", tilt_);
}

bool TouchStick::covers(Vec2 point) const {
  return floating ? point.x < screen().size().x * reach : Touchable::covers(point);
}

bool TouchStick::onPointerDown(Vec2 point) {
  // Refusing a second finger leaves the centre and the hold with the first.
  if (held_) return false;
  held_ = true;
  centre_ = floating ? screenToLocal(object(), point) : areaOf(object()).centre();
  onPointerMove(point);
  return true;
}

void TouchStick::onPointerMove(Vec2 point) {
  if (!held_) return;
  const Vec2 tilt = (screenToLocal(object(), point) - centre_) / travel;
  // Limits the length to 1 and keeps the direction: with a travel of 110, an offset of (165, 0)
  // gives 1.5 and is brought down to 1.
  tiltTo(tilt / std::max(1.0f, glm::length(tilt)));
}

void TouchStick::letGo() {
  held_ = false;
  tiltTo(Vec2(0));
}

void TouchStick::tiltTo(Vec2 tilt) {
  tilt_ = tilt;
  // Within the dead zone the knob still moves, but the axes get 0.
  const Vec2 axes = glm::length(tilt) > deadZone ? tilt : Vec2(0);
  input().setTouchAxis("Horizontal", axes.x);
  input().setTouchAxis("Vertical", axes.y);
}

void TouchStick::draw(Painter& painter) const {
  if (floating && !held_) return;
  const Vec2 centre = held_ ? centre_ : areaOf(object()).centre();
  const Brush brush{{1, 1, 1, held_ ? kHeldOpacity : kIdleOpacity}};
  painter.picture(basePicture.name, Area::around(centre, Vec2(baseSize)), brush);
  painter.picture(knobPicture.name, Area::around(centre + tilt_ * travel, Vec2(knobSize)), brush);
}

}  // namespace lark
