/*
 * Runs three things that the heroine's shots can break: a floating piece, a chili and a vine. Each
 * takes the shot's Power off its HP on contact and calls Die when none is left. The first two then
 * leave smaller pieces at their marked places, while the vine lets go of what it holds. Die is
 * also listed by name, so it can be run while HP remains.
 */
#include "monsters/breakable_pieces.h"

#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "hero/element.h"
#include "monsters/falling_pieces.h"
#include "monsters/trap_damage.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/script.h"
#include "stage/bg_unit.h"

namespace lark {
namespace {

constexpr Blink kBlink{0.05f, 0.04f, 0.03f};

// For each unit of `speed`.
struct Drift {
  Vec2 velocity;
  float turn;
};

// Each range of draws has its own drift. A draw of 3 gives 0.6 to the left and 0.05 up each
// second, for each unit of speed.
Drift driftFor(float draw) {
  if (draw <= 2.5f) return {{-1.05f, -0.2f}, 22};
  if (draw <= 5) return {{-0.6f, 0.05f}, 42};
  if (draw <= 7.5f) return {{-0.8f, -0.1f}, 35};
  return {{-1.2f, 0.08f}, 65};
}

void shatter(Object& piece, ObjectRef effect) {
  if (effect) instantiate(effect).setPosition(piece.position());
  vanish(piece);
}

}  // namespace

// --- Floating piece

void Trap_FenLie::describe(Schema& s) {
  FIELDS(s, HP, speed, FloatplayNum, FloatPlay_IsRotate, DeadEffect, FenLie, FenLieObject);
  s.family("Weizhi##", places);
  METHODS(s, Die);
}

void Trap_FenLie::onStart() { FloatplayNum = randomInt(0, 10); }

void Trap_FenLie::onFrame(float dt) {
  const Drift drift = driftFor(FloatplayNum);
  object().moveBy(Vec3{drift.velocity, 0} * speed * dt);
  if (FloatPlay_IsRotate) object().turnBy(-drift.turn * speed * dt);
}

void Trap_FenLie::onTriggerEnter(Collider& other) {
  const Element* shot = heroShotOf(other);
  if (!shot) return;
  startBlink(*this, HP, kBlink);
  if ((HP -= shot->Power) <= 0) Die();
}

void Trap_FenLie::Die() {
  shatter(object(), DeadEffect);
  // If more pieces are asked for than there are places, none is left at all.
  if (!FenLieObject || FenLie > std::ssize(places)) return;
  for (int i = 0; i < FenLie; ++i) leaveInStage(FenLieObject, places[i]->position());
}

// --- Chili

void Trap_FenLie_lajiao::describe(Schema& s) {
  FIELDS(s, HP, IsFirst, rigibody, start, FloatPlay_IsRotate, RotateSpeed, TimeOverDead, DeadTime, DeadEffect);
  s.field("FenLieObject", pieces[0]);
  // The first piece has no number in its name, so FenLieObject2 is pieces[1].
  for (int number = 2; number <= 4; ++number) s.field(numbered("FenLieObject#", number), pieces[number - 1]);
  s.family("Weizhi##", places);
  METHODS(s, Die);
}

void Trap_FenLie_lajiao::onStart() {
  // The flag is cleared as it is read, so the launch happens once at most.
  if (std::exchange(start, false)) rigibody->launch(Vec2{randomInt(-6, 6), randomInt(4, 8)});
  if (TimeOverDead) object().destroyAfter(DeadTime);
}

void Trap_FenLie_lajiao::onFrame(float dt) {
  if (FloatPlay_IsRotate) object().turnBy(-22 * RotateSpeed * dt);
}

void Trap_FenLie_lajiao::onTriggerEnter(Collider& other) {
  const Element* shot = heroShotOf(other);
  const bool shotApart = shot && (HP -= shot->Power) <= 0;
  // With IsFirst set, touching a Trap_Caidao breaks it whatever HP remains.
  if (shotApart || (IsFirst && other.object().find<Trap_Caidao>())) Die();
}

void Trap_FenLie_lajiao::Die() {
  shatter(object(), DeadEffect);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // Piece and place go by the same index, so a piece that is set needs its place set too.
    if (pieces[i]) leaveInStage(pieces[i], places[i]->position());
  }
}

// --- Vine

void Trap_Tengman::describe(Schema& s) {
  FIELDS(s, HP, DeadEffect, IsSuoMonster, DeadToDestroy);
  s.family("G##", burdens);
  METHODS(s, Die);
}

void Trap_Tengman::onTriggerEnter(Collider& other) {
  if (other.object().tag == "MustDead") object().destroy();
  const Element* shot = heroShotOf(other);
  if (!shot) return;
  startBlink(*this, HP, kBlink);
  if ((HP -= shot->Power) > 0) return;

  if (IsSuoMonster) game().bgUnit->SupInitBgStop = game().bossUnit->SupInitBgStop = false;
  for (const ObjectRef& burden : burdens) {
    // Hands the burden over to physics, so that it can fall. This happens here and not in Die, so
    // calling Die by itself leaves the burdens held.
    if (burden) burden->get<Body>().kinematic = false;
  }
  Die();
}

void Trap_Tengman::Die() {
  // Without DeadToDestroy the vine stays in the scene unseen, and with its colliders off it takes
  // no further hits.
  setCollidersEnabled(object(), false);
  if (DeadEffect) spawnAt(DeadEffect, object());
  setSpriteShown(object(), false);
  if (DeadToDestroy) object().destroy();
}

}  // namespace lark
