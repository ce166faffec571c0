/*
 * Flies an orb to the super button and, on arrival, pays out its skill points and despawns it.
 * Enabling resets the clock and draws a new leap, so an orb that is used again starts afresh.
 */
#include "hero/skill_orb.h"

#include <string>

#include "hero/in_game.h"
#include "hero/player.h"
#include "hero/slow_motion.h"
#include "platform/animation/animator.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr float kSpeed = 30;

}  // namespace

void Effect_UiSkillpoint::describe(Schema& s) { FIELDS(s, Sorce, BulletSP, obj, DeadEffect, x, starttime, a); }

void Effect_UiSkillpoint::onEnable() {
  starttime = 0;
  a = randomInt(1, 5);
}

void Effect_UiSkillpoint::onFrame(float dt) {
  // Looked up afresh, since the button moves with the window's shape.
  x = Vec3(Vec2(hud().Button_super_bg->position()), 0);
  obj->get<Animator>().setBool(std::to_string(a), true);
  starttime += dt;

  Vec3 place = object().position();
  if (starttime >= (BulletSP ? 0.05f : 0.5f)) place += directionOf(x - place) * kSpeed * dt;
  // Still to the right and more than one step away, which is 0.5 units at 60 frames a second.
  // Anything nearer, or level with or left of the button, counts as arrived.
  if (place.x > x.x && glm::distance(place, x) > kSpeed * dt) return object().setPosition(place);

  if (Sorce == 1 || Sorce == 2) heroine().SkillPoint += Sorce;
  if (DeadEffect) spawnUnder(DeadEffect, object().parent()).setPosition(x);
  heroine().Ingame_SkillPointTextOn_start();
  despawn(object());
}

void Effect_UiSkillpoint2_ef::onEnable() { startSequence(slowMotion(0.1f, 0.01f)); }

}  // namespace lark
