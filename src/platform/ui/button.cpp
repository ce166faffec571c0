/*
 * Turns pointer events and calls of click() into press, release and click handlers, and swells or
 * shrinks the object on a spring. held_ means that a press still awaits its release, and armed_
 * that letting go now would click. Together they also choose the shade and the size that
 * onAfterFrame steers towards. Scale changes go through swellTo, which keeps the resting scale
 * apart from the swollen one.
 */
#include "platform/ui/button.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/audio/audio.h"
#include "platform/render/painter.h"
#include "platform/scene/schema.h"
#include "platform/system/clock.h"
#include "platform/ui/focus.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/rect.h"

namespace lark {
namespace {

// A finger rolls as it lifts, and the button has shrunk under it.
constexpr float kClickSlack = 28;

constexpr Color kPressedColor{0.86f, 0.84f, 0.9f, 1};
constexpr float kHighlightSwell = 0.04f;
constexpr float kPressedSwell = -0.06f;
constexpr float kSpringStiffness = 600;
// Critical damping would be 2 * sqrt(600), about 49, so at 22 the swell overshoots a little before
// it settles.
constexpr float kSpringDamping = 22;
// Longer frames are cut to this to keep the spring stable. From rest, a step moves 600 * dt * dt
// of the way to the goal: two thirds at 1/30, but 6 times the distance at 0.1.
constexpr float kLongestSpringStep = 1 / 30.0f;

constexpr float kRingPulse = 2;
// In radians per unit of realNow(), so a pulse takes 2 * pi / 6, about 1.05 units.
constexpr double kRingPulseRate = 6;

void play(const SoundName& sound) {
  if (sound) audio().playOnce(sound.name);
}

}  // namespace

void Button::describe(Schema& s) {
  Graphic::describe(s);
  FIELDS(s, interactable, focusable, shortcut, onPress, onRelease, onClick, clickSound, focusSound, refuseSound);
  FIELDS(s, focusRing, focusBorder, focusMargin, unavailableColor, bounce);
  METHODS(s, select, click, hasFocus);
}

void Button::select() { focus().select(this); }

// --- Pressing

void Button::click() {
  if (!isUsable() || held_) return;
  press();
  release();
  // Press and release fall in the same frame, so the spring alone would show nothing. Jumping to
  // the pressed size gives it something to spring back from.
  swellTo(kPressedSwell);
  finishClick();
}

bool Button::onPointerDown(Vec2) {
  if (!interactable) play(refuseSound);
  // A second pointer can't press a button that is already held.
  if (!interactable || held_) return false;
  if (focusable) select();
  press();
  return true;
}

void Button::onPointerMove(Vec2 point) {
  // Sliding off only disarms the button; sliding back before letting go arms it again.
  armed_ = areaOf(object()).grown(Vec2(kClickSlack)).contains(screenToLocal(object(), point));
}

void Button::onPointerUp(Vec2 point) {
  onPointerMove(point);
  // Must be read before release(), which clears held_.
  const bool clicks = held_ && armed_;
  release();
  if (clicks) finishClick();
}

void Button::onDisable() {
  swellSpeed_ = 0;
  swellTo(0);
  release();
}

void Button::press() {
  // Set before the handler runs, so that a click() from within onPress returns at once.
  held_ = armed_ = true;
  guarded(object(), [this] { onPress.run(); });
}

void Button::release() {
  // Clearing held_ first means that onRelease runs once per press, though pointer up, disabling
  // and onAfterFrame may all call this.
  if (std::exchange(held_, false)) guarded(object(), [this] { onRelease.run(); });
}

void Button::finishClick() {
  // Asked again because onPress or onRelease may have made the button unusable.
  if (!isUsable()) return;
  play(clickSound);
  guarded(object(), [this] { onClick.run(); });
}

// --- Looks

bool Button::hasFocus() const { return focus().selected().get() == this && focus().isShown(); }

bool Button::isHighlighted() const { return interactable && (hasFocus() || pointerRouter().hovered() == this); }

Color Button::shade() const { return !interactable ? unavailableColor : held_ && armed_ ? kPressedColor : Color(); }

// In real time, since menus also open over a paused game.
void Button::onAfterFrame(float) {
  // A button that stops being interactable while held is released without a click.
  if (!interactable) release();
  const float goal = held_ && armed_ ? kPressedSwell : isHighlighted() ? kHighlightSwell : 0;
  // Close enough to rest: landing exactly on the goal ends the ever smaller steps of the spring.
  if (std::abs(goal - swell_) < 1e-3f && std::abs(swellSpeed_) < 1e-2f) return swellTo(goal);
  const float dt = std::min(gameClock().realDelta(), kLongestSpringStep);
  swellSpeed_ += ((goal - swell_) * kSpringStiffness - swellSpeed_ * kSpringDamping) * dt;
  swellTo(swell_ + swellSpeed_ * dt);
}

// A scale that a clip or the game has set since the last time becomes the one to swell from.
void Button::swellTo(float swell) {
  if (object().localScale() != swollenScale_) restingScale_ = object().localScale();
  swell_ = swell;
  // Computed from the resting scale, so that swells don't pile up: with a bounce of 1, a pressed
  // button has 0.94 of it.
  swollenScale_ = restingScale_ * (1 + swell * bounce);
  if (object().localScale() != swollenScale_) object().setLocalScale(swollenScale_);
}

void Button::draw(Painter& painter) const {
  if (!focusRing || !hasFocus()) return;
  const float margin = focusMargin + kRingPulse * static_cast<float>(std::sin(gameClock().realNow() * kRingPulseRate));
  painter.sliced(focusRing.name, areaOf(object()).grown(Vec2(margin)),
                 {focusBorder, focusBorder, focusBorder, focusBorder});
}

}  // namespace lark
