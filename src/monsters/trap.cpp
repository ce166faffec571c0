/*
 * Runs the hazards of the scenery: each frame `onFrame` picks a routine by `attacktype`, which
 * moves the trap or lets it attack. Contacts cost it `HP` or kill it outright, and `Die` leads
 * through effects and fragments to `remove`, which destroys the trap or gives it back for reuse.
 * `death` stops both frames and contacts, while `isflying`, raised by `Fly` in `onStart`, lets the
 * frames begin. A reused rolling stone comes back through `onEnable`, which undoes its last death,
 * so a change to `Die` may need its counterpart there.
 */
#include "monsters/trap.h"

#include "core/game.h"
#include "hero/element.h"
#include "hero/player.h"
#include "monsters/testing.h"
#include "monsters/trap_damage.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/script.h"

namespace lark {
namespace {

using enum AttackType;

constexpr Blink kBlink{0.03f, 0.02f, 0.01f};
constexpr int kMostPieces = 4;

void animate(const Trap& trap, std::string_view state) {
  if (trap.ani) trap.ani->trigger(state);
}

Sequence attackAfterWarning(Trap& pipe) {
  co_await Wait{1.5};
  pipe.Attack01();
}

}  // namespace

void Trap::describe(Schema& s) {
  Unit::describe(s);
  FIELDS(s, attacktype, Power, NoBullet, WUDI, CannotDimian, testing, ATKcollder, DeadEffect, FenLie, FenLieObject,
         death, isflying, initHp, CanJump, FloatplayNum, FloatPlay_IsRotate, GunshiplayNum, Gunshi_IsRotate,
         GunshiOnEnable);
  METHODS(s, Init, Fly, Idle, Run, Attack01, Attack02, Die, FlyPlay, MaozhuaAttack, Trap_Guandao01_Play,
          Trap_Guandao01_Play_2, Trap_CaogunPlay, FloatPlay, GunshiPlay);
  s.method("Trap_chuanghu", &Trap::Idle);
}

void Trap::onEnable() {
  // `GunshiOnEnable` is down until the first death. The first enabling has to skip the reset,
  // because `initHp` is not taken until `onStart`.
  if (!GunshiOnEnable || attacktype != Trap_Gunshi) return;
  object().setPosition(Vec3{0});
  drawRollingSpeed();
  setTouchable(true);
  // The flicker of the last hit leaves the sprite off when `HP` has run out.
  setSpriteShown(object(), true);
  HP = initHp;
  death = false;
}

void Trap::onStart() {
  initHp = HP;
  startPosition_ = object().position();
  ani = object().find<Animator>();
  // Before the body is fetched, so that one which the template does not name stays free to hop and fall.
  Fly();
  rigibody = object().find<Body>();
  // Replaces whatever the template holds: 0 to 4 glides gently, 5 and above steeply.
  if (attacktype == Trap_Float) FloatplayNum = randomInt(0, 10);
  if (attacktype == Trap_Gunshi) drawRollingSpeed();
}

void Trap::onFrame(float) {
  if (death || !isflying) return;
  switch (attacktype) {
    case Trap_Maozhua: FlyPlay(); return MaozhuaAttack();
    case Trap_Normal:
    case Trap_NormalLife: return FlyPlay();
    case Trap_Guandao01: return Trap_Guandao01_Play();
    case Trap_Guandao01_2: return Trap_Guandao01_Play_2();
    case Trap_Chuanghu: return Idle();
    case Trap_Caogun: return Trap_CaogunPlay();
    case Trap_Float: return FloatPlay();
    case Trap_Gunshi: return GunshiPlay();
    default: return;
  }
}

// --- States

void Trap::Init() {
  object().setPosition(startPosition_);
  Idle();
  death = false;
}

void Trap::Fly() {
  isflying = true;
  // `onStart` calls this before it fetches the body, so the body may be null here. `Idle` and
  // `Run` don't check and need one.
  if (rigibody) rigibody->kinematic = true;
  animate(*this, "Fly");
}

void Trap::Idle() {
  rigibody->kinematic = true;
  animate(*this, "Idle");
}

void Trap::Run() {
  rigibody->kinematic = false;
  animate(*this, "Run");
}

void Trap::Attack01() { animate(*this, "Attack01"); }
void Trap::Attack02() { animate(*this, "Attack02"); }

// --- A frame of each kind

void Trap::FlyPlay() {
  Fly();
  object().moveBy({-speed * frameTime(), 0, 0});
}

void Trap::MaozhuaAttack() {
  if (!std::exchange(testing->IsHero, false)) return;
  Attack01();
  game().IsWarning = true;
}

// One wait for each frame, so the pipe keeps attacking for as long as it was in view.
void Trap::Trap_Guandao01_Play() {
  if (isOnScreen(testing->object().position())) startSequence(attackAfterWarning(*this));
}

void Trap::Trap_Guandao01_Play_2() {
  if (isOnScreen(testing->object().position())) Attack02();
}

void Trap::Trap_CaogunPlay() {
  // `CanJump` starts raised, so the first hop needs no landing. After that `onCollisionEnter`
  // grants one hop for each touch of the ground.
  if (std::exchange(CanJump, false)) rigibody->launch({randomFloat(-5, -3), randomFloat(5, 6)});
}

void Trap::FloatPlay() {
  // For a stride of 0.1 the steep glide goes 0.1 left, 0.1 down and turns by -0.1. The gentle one
  // goes 0.1 left, 0.05 down and turns by -0.12.
  const float stride = speed * frameTime();
  const bool steep = FloatplayNum >= 5;
  object().moveBy({-stride, steep ? -stride : -stride / 2, 0});
  if (FloatPlay_IsRotate) object().turnBy(steep ? -stride : -1.2f * stride);
}

void Trap::GunshiPlay() {
  const float stride = GunshiplayNum * frameTime();
  object().moveBy({-stride, 0, 0});
  // The turn follows the distance rolled, so a stone that drew a higher speed also spins faster.
  if (Gunshi_IsRotate) object().turnBy(-30 * stride);
}

void Trap::drawRollingSpeed() { GunshiplayNum = randomFloat(speed / 2, speed * 2); }

// --- Contacts and death

void Trap::onTriggerEnter(Collider& collider) {
  const Object& other = collider.object();
  if (death || !other.find<Element>()) return;
  if (attacktype == Trap_Chuanghu && other.find<Player>()) {
    HP = 0;
    return Die();
  }
  // Comes before the check of `WUDI`, so that "AllDel" clears away even the traps that shots can't
  // hurt.
  if (other.tag == "AllDel") return Die();

  const Element* shot = heroShotOf(collider);
  if (!shot || WUDI || attacktype == Trap_Normal || attacktype == Trap_NoMove) return;
  // Started before the loss is taken off, which works because the flicker keeps the address of
  // `HP` and reads it at its end.
  startBlink(*this, HP, kBlink);
  HP -= shot->Power;
  if (HP <= 0) Die();
}

void Trap::onCollisionEnter(Collider& other) {
  if (attacktype == Trap_Caogun && other.object().tag == "Dimian") CanJump = true;
}

void Trap::Die() {
  // Two contacts may both find `HP` run out. The exchange lets the first one through, so that
  // `OnDeath` and the fragments come once.
  if (std::exchange(death, true)) return;
  rigibody->kinematic = true;
  animate(*this, "Dead");
  setTouchable(false);
  OnDeath.raise();

  const Vec3 position = object().position();
  if (DeadEffect) spawnAt(DeadEffect, position);
  // Above four it leaves no fragments at all, not four.
  if (FenLieObject && FenLie <= kMostPieces) {
    for (int i = 0; i < FenLie; ++i) leaveInStage(FenLieObject, position);
  }
  remove();
}

void Trap::setTouchable(bool touchable) {
  setCollidersEnabled(object(), touchable);
  if (ATKcollder) setCollidersEnabled(*ATKcollder, touchable);
}

void Trap::remove() {
  switch (attacktype) {
    // The flag has to be up before the stone is next enabled, or `onEnable` would skip the reset
    // and leave it dead.
    case Trap_Gunshi: GunshiOnEnable = true; return despawn(object());
    case Trap_Float:
    case Trap_NormalLife: return object().destroy();
    case Trap_Chuanghu: return object().destroyAfter(5);
    default: return object().destroyAfter(0.6f);  // Time for its "Dead" clip.
  }
}

}  // namespace lark
