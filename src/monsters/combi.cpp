/*
 * Runs a pair of monsters from a holder that drifts left and spawns them as its children on the
 * first frame after it is enabled. Each frame the holder of a mosquito and a frog notes which of
 * them has died, and the Enemy methods at the end read those flags through the parent to decide
 * how the survivor behaves. The members come from the pool, so a reference is dropped once its
 * life number or parent no longer matches.
 */
#include "monsters/combi.h"

#include <utility>

#include "core/game.h"
#include "monsters/enemy.h"
#include "monsters/trap.h"
#include "platform/script.h"
#include "stage/unit_manager.h"

namespace lark {
namespace {

constexpr float kDeathSeconds = 0.6f;

Combi& holderOf(const Enemy& member) { return member.object().parent()->get<Combi>(); }

bool isDead(ObjectRef member) { return member && member->get<Enemy>().death; }

// Floor is whatever is tagged "Dimian", and also a trap tagged "ATKCollider_1HP" unless it opts
// out with CannotDimian.
bool isFloor(const Object& other) {
  const auto* trap = other.find<Trap>();
  return other.tag == "Dimian" || (trap && other.tag == "ATKCollider_1HP" && !trap->CannotDimian);
}

}  // namespace

void Combi::describe(Schema& s) {
  FIELDS(s, combi, aObg, bObg, a, b, a_dead, b_dead, speed, InitSpeed, PositsonNoMove, min, max, initY);
}

void Combi::onCreate() { InitSpeed = speed; }

void Combi::onEnable() {
  // Stale references go first, or returnMembers would despawn a monster that now serves someone
  // else.
  forgetThoseGone();
  returnMembers();
  a_dead = b_dead = manned_ = false;
  // A diving or falling survivor sets the speed to 0, so a reused holder needs its own back.
  speed = InitSpeed;
  if (PositsonNoMove) return;
  initY = randomFloat(min, max);
  object().setLocalPosition({0, initY, 0});
}

void Combi::onFrame(float dt) {
  if (!manned_) spawnMembers();
  object().moveBy({-speed * dt, 0, 0});
  if (combi != COMBI::Combi_WenziAndQingwa) return;

  if (!a_dead && isDead(a)) {
    a_dead = true;
    despawnAfter(a, kDeathSeconds);
  }
  if (isDead(b)) b_dead = true;
  forgetThoseGone();
  // A member whose lifetime runs out leaves an empty reference without having died, so two empty
  // references end the pair just as two deaths do.
  if ((a_dead && b_dead) || (!a && !b)) {
    returnMembers();
    despawn(object());
  }
}

void Combi::spawnMembers() {
  manned_ = true;
  a = spawn(aObg, object());
  b = spawn(bObg, object());
  aLife_ = a->life();
  bLife_ = b->life();
}

// The pool may since have given them to someone else.
void Combi::forgetThoseGone() {
  if (a && (a->life() != aLife_ || a->parent() != &object())) a = {};
  if (b && (b->life() != bLife_ || b->parent() != &object())) b = {};
}

void Combi::returnMembers() {
  for (ObjectRef* member : {&a, &b}) {
    if (*member) despawn(std::exchange(*member, {}));
  }
}

void Enemy::Combi_Wenzifeitian() {
  Combi& holder = holderOf(*this);
  if (!holder.b_dead) return Idle();
  Fly();
  playtype = PlayType::FlyToHeroPlay;
  holder.speed = 0;
}

void Enemy::Combi_Qingwafeitian() {
  Combi& holder = holderOf(*this);
  if (!holder.a_dead) return Idle();
  Run();
  holder.speed = 0;
}

// The passenger lands only after its carrier has died. Die is bypassed: the flags are set here,
// bulletTemplate is left at HitDian, and the object goes back at once.
bool Enemy::landsOn(const Object& other) {
  Combi& holder = holderOf(*this);
  if (death || !holder.a_dead || !isFloor(other)) return false;
  holder.b_dead = death = true;
  spawnUnder(bulletTemplate, game().unitManager->object()).setPosition(HitDian->position());
  despawn(object());
  return true;
}

}  // namespace lark
