/*
 * Moves a monster one step in the way its playtype names. Routines that travel shift the object
 * directly by speed times the frame's time, so the body's kinematic flag decides whether physics
 * acts on it as well. FlyPlay moves the carrier if there is one; the runs, dives and climbs move
 * the monster itself.
 */
#include "hero/player.h"
#include "hero/waft.h"
#include "monsters/enemy.h"
#include "platform/physics/body.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr Vec3 kLeft{-1, 0, 0};

// A floater bobs more gently than a floating shot.
constexpr Waft FloatPlay_yy1_1{0.1f, -20, 2, 0.15f, -20};
constexpr Waft FloatPlay_yy1_2{-0.15f, 0, 3.1f, -0.1f, -40};
constexpr Waft FloatPlay_yy2_1{-0.15f, 15, 2.1f, -0.1f, 15};
constexpr Waft FloatPlay_yy2_2{0.17f, 15, 2.5f, 0.08f, 15};

struct Growth {
  float shareOfHp, scale;
};

// Ordered from the smallest share up, since the first match wins. With 5 of 10 HP the first two
// rows fail and 0.6 gives a scale of 0.7; above 0.8 the scale is left alone.
constexpr Growth kFireBirdGrowth[] = {{0.2f, 0.9f}, {0.4f, 0.8f}, {0.6f, 0.7f}, {0.8f, 0.6f}};

}  // namespace

void Enemy::move() {
  switch (playtype) {
    case PlayType::NORMAL: return;
    case PlayType::FlyPlay: return FlyPlay();
    case PlayType::RunPlay: return RunPlay();
    case PlayType::NomovePlay: return Idle();
    case PlayType::FloatPlay: return FloatPlay();
    case PlayType::FlyToHeroPlay: return FlyToHeroPlay();
    case PlayType::HuoniaoPlay: return HuoNiaoPlay();
    case PlayType::Y_ToHero: return Y_ToHero();
  }
}

void Enemy::FlyPlay() { carrier().moveBy(kLeft * speed * frameTime()); }

void Enemy::RunPlay() {
  object().moveBy(kLeft * speed * frameTime());
  rigibody->kinematic = false;
  IsFlyPlay = false;
  IsRunPlay = true;
}

void Enemy::FloatPlay() {
  const bool risesFirst = FloatplayNum >= 5;
  if (isfloating) startSequence(waft(*this, risesFirst ? FloatPlay_yy1_1 : FloatPlay_yy2_1, true));
  if (isfloating2) startSequence(waft(*this, risesFirst ? FloatPlay_yy1_2 : FloatPlay_yy2_2, false));
}

void Enemy::FlyToHeroPlay() {
  if (heroine().death) return;
  Fly();
  const Vec3 heading = towardHeroine();
  // The turn is measured from kLeft, so the artwork has to face left when it is not rotated.
  object().setRotation(shortestTurn(kLeft, heading));
  object().moveBy(heading * speed * frameTime());
}

void Enemy::HuoNiaoPlay() {
  HuoniaoStartTime -= frameTime();
  if (HuoniaoStartTime <= 0) {
    Fly();
    object().moveBy(kLeft * speed * frameTime());
  }
  for (const auto [shareOfHp, scale] : kFireBirdGrowth) {
    if (HP <= shareOfHp * initHP) return object().setLocalScale({scale, scale, 1});
  }
}

// Only the height of the unit vector counts, so it climbs more slowly the further she is to the
// side: 3 across and 4 up gives 0.8 of its speed.
void Enemy::Y_ToHero() { object().moveBy({0, towardHeroine().y * speed * frameTime(), 0}); }

void Enemy::ToHeroRotation() {
  // Each request aims once; whoever wants a new aim sets the flag again.
  HaveHeroPosition = false;
  ToHeroRot = towardHeroine();
}

Vec3 Enemy::towardHeroine() const { return directionOf(heroine().object().position() - object().position()); }

}  // namespace lark
