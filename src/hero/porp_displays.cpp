/*
 * Moves things through the world frame by frame, toward a HUD slot or back and forth, and runs a
 * repeating icon display. In that display onFrame starts the sequence Xianshi, and `start` stays
 * false until the last icon has had its second, so two runs never overlap. The derived classes
 * only supply the icons.
 */
#include "hero/porp_displays.h"

#include <algorithm>

#include "core/widgets.h"
#include "platform/render/camera.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr float kSecondsBeforeFlying = 0.5f, kFlyingSpeed = 2;

// Where in the world, as deep in the view as `effect`, the HUD's `slot` is seen.
Vec3 under(const Object& slot, const Object& effect) {
  Vec3 seen = uiCamera().worldToScreen(slot.position());
  // The depth from the UI camera means nothing to the main one. The effect's own distance along z
  // replaces it, so the point found lies in the effect's plane.
  seen.z = effect.position().z - mainCamera().object().position().z;
  return mainCamera().screenToWorld(seen);
}

}  // namespace

void Porp_Effect_Fly::describe(Schema& s) { FIELDS(s, Bullet03_pos); }

void Porp_Effect_Fly::onStart() { Bullet03_pos = findObject("Bullet03_pos"); }

void Porp_Effect_Fly::onFrame(float dt) {
  age += dt;
  if (age < kSecondsBeforeFlying) return;
  object().setPosition(moveToward(object().position(), under(*Bullet03_pos, object()), kFlyingSpeed * dt));
}

void Porp_run::describe(Schema& s) { FIELDS(s, speed, InOrOff); }

void Porp_run::onFrame(float dt) {
  object().moveLocallyBy({(InOrOff ? speed : -speed) * dt, 0, 0});
  if (!isOnScreen(object().position())) InOrOff = !InOrOff;
}

void IconCycle::onFrame(float /*dt*/) {
  const auto isSet = [](const ObjectRef& icon) { return static_cast<bool>(icon); };
  // A single unset icon keeps the whole cycle from starting.
  if (start && std::ranges::all_of(icons(), isSet)) startSequence(Xianshi());
}

Sequence IconCycle::Xianshi() {
  start = false;
  for (int shown = 0; shown < std::ssize(icons()); ++shown) {
    showOnly(icons(), shown);
    co_await Wait{1};
  }
  start = true;
}

void Prop_A_a::describe(Schema& s) {
  FIELDS(s, start);
  s.family("A_a#", attributes_);
}

void Prop_BulletRandom::describe(Schema& s) {
  FIELDS(s, start);
  s.family("Bullet##", weapons_, 5);
}

}  // namespace lark
