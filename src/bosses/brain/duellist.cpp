/*
 * Turns the flags that a fight's coroutines raise on a Boss into movement. The flags are
 * independent, so several movers can act in one call; the aiming ones run first and the dashes
 * last.
 */
#include "bosses/brain/duellist.h"

#include "hero/player.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr float kChaseSpeed = 2.5f, kLevellingSpeed = 10;

void ToHero_rot(Object& boss) {
  // Turns from pointing left, so a model at zero rotation is taken to face the negative x axis.
  boss.setRotation(shortestTurn({-1, 0, 0}, directionOf(heroine().object().position() - boss.position())));
}

// Only up and down: nobody could dodge a chase at this speed.
void Boss8_3_5Atk03_Move(Object& boss) {
  const Vec3 from = boss.position(), level{from.x, heroine().object().position().y, from.z};
  boss.setPosition(moveToward(from, level, kLevellingSpeed * frameTime()));
}

}  // namespace

void duellistMovers(Boss& b) {
  if (b.toHeroRot) ToHero_rot(b.object());
  b.ToHeroRotation();
  b.To000Move();
  if (b.atk01Move || b.atk02Move || b.atk04Move || b.Ski01Move) b.chase(kChaseSpeed);
  if (b.atk03Move) Boss8_3_5Atk03_Move(b.object());
  if (b.Ski02Move) b.dash(10);
  if (b.Ski03Move) b.dash(9);
  if (b.Ski04Move) b.dash(7);
}

}  // namespace lark
