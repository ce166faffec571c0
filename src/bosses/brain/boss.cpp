/*
 * Carries one boss from its entry through patrol and attack cycles to its death, by the
 * BrainScript of its kind. A step runs the movers, looks for death, starts a walk for the patrol
 * legs whose flags are set, and starts a cycle when `isattack` asks for one. The entry raises that
 * flag and leg 1 when its wait is up. After that a cycle lowers it at its start and raises it at
 * its end, so cycles follow one another without overlap. A cycle moves the boss by setting mover
 * and leg flags, which later steps act on.
 */
#include "bosses/brain/boss.h"

#include "core/game.h"
#include "core/sound.h"
#include "hero/player.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr float kLingerSeconds = 3;
constexpr int kThudShake = 5;
constexpr float kHomingSpeed = 5, kRightingPerStep = 0.1f;

}  // namespace

void Boss::describe(Schema& s) {
  FIELDS(s, BossGameoObject, IsOpen, isattack, startwait, startAngerEf, startwait2, startwait3);
  FIELDS(s, atk01Move, atk02Move, atk03Move, atk04Move, FlyMove, Ski01Move, Ski02Move, Ski03Move, Ski04Move);
  FIELDS(s, atk01To, atk02To, atk03To, atk04To, Ski01To, Ski02To, Ski03To, Ski04To);
  FIELDS(s, HaveHeroPosition, ToHeroRot, To000, toHeroRot, AtkMode, bossCanot_hp);
  FIELDS(s, Boss5_2_3Fire1, Boss5_2_3Fire2, Boss5_2_3Fire1_ON, Boss5_2_3Fire2_ON);
  FIELDS(s, time, Boss6_3Fire1, Boss6_3Fire2, Boss6_3Fire1_ON, Boss6_3Fire2_ON);
  FIELDS(s, AddHeroPos, heroPos);
  s.family("ismove##", legFlags);
}

void Boss::onStep(float) {
  if (!script_) return;
  if (script_->movers) script_->movers(*this);
  const bool dead = noticeDeath();
  BOSSMOVE();
  // `isattack` may still be set when death cancels the cycle, so `dead` has to hold back a new
  // one.
  if (isattack && !dead) cycle_ = startSequence(runCycle());
}

void Boss::onFrame(float dt) {
  if (script_ && script_->keepsTime) time += dt;
  noticeDeath();  // A frame may have no step, and the cycle must not wake to a body that is gone.
}

bool Boss::noticeDeath() {
  // The reference is tested first, because body() faults once the child is gone. A missing body
  // counts as a dead one.
  if (BossGameoObject && !body().death) return false;
  cycle_.cancel();
  object().destroyAfter(kLingerSeconds);
  return true;
}

float Boss::health() const { return BossGameoObject && !body().death ? body().health() : 0; }

// --- Entry and patrol

void Boss::BOSSMOVE() {
  if (IsOpen) enter();
  if (!script_->patrol) return;
  for (const PatrolLeg& leg : script_->patrol(*this)) {
    if (legFlags[leg.flag - 1]) startSequence(walk(leg));
  }
}

void Boss::enter() {
  const BrainScript::Entry& entry = script_->entry;
  if (entry.place) object().setPosition({*entry.place, kPlayDepth});
  if (entry.cry) soundAfter(entry.cryAt, entry.cry);
  startSequence(ieOPEN(entry.seconds));
  if (entry.thudAt) startSequence(StartShake(*entry.thudAt, kThudShake));
}

Sequence Boss::ieOPEN(float opentime) {
  // Lowered before the wait, or the steps during it would enter again.
  IsOpen = false;
  co_await Wait{opentime};
  isattack = true;
  startLeg(1);
}

// One of these starts in every step of a leg, and each hands over when its own wait is up. So a long leg keeps
// calling for the next after a shorter one is done, and for a while the boss is pulled two ways: that is its drift.
Sequence Boss::walk(const PatrolLeg& leg) {
  // The leg is held by reference across the wait, so it must lie in a table that outlives the
  // walk. With the cat's legs of 5 and 4 seconds, walks of leg 1 end from second 5 to 10 and keep
  // setting flag 2, while leg 2 first hands back at 9: from 9 to 10 both legs pull.
  leg.inWorld ? glideToPlace(leg.target, leg.speed) : glideTo(leg.target, leg.speed);
  co_await Wait{leg.wait};
  legFlags[leg.flag - 1] = false;
  if (leg.next != PatrolLeg::kEnd) startLeg(leg.next);
}

// --- Cycles

Sequence Boss::runCycle() {
  isattack = false;
  co_await script_->cycle(*this);
  isattack = true;
}

// The upper bound is left out, so a test such as r <= 1 is two chances in ten.
int Boss::draw() { return randomInt(0, 10); }

Sequence Boss::startWait(float seconds) {
  if (!startwait) co_return;
  co_await Wait{seconds};
  startwait = false;
}

Wait Boss::act(BossAction action, double onEasy, double otherwise) {
  // The action starts at the call itself; the pause comes when the caller awaits the result.
  perform(action);
  return Wait{game().DL == Difficulty::Easy ? onEasy : otherwise};
}

Sequence Boss::moveFor(bool& mover, float seconds) {
  mover = true;
  co_await Wait{seconds};
  mover = false;
}

void Boss::soundAfter(float seconds, std::string name) { startSequence(PlayAudio(seconds, std::move(name))); }

bool Boss::cooledDown(float seconds) {
  if (time < seconds) return false;
  time = 0;
  return true;
}

void Boss::turnAngry() {
  if (std::exchange(startAngerEf, false)) body().IsAnger = true;
}

void Boss::JumpEf() {
  Sound::PlayAudioByName("se_ef_jump");
  spawnAligned(body().effect_jump, body().thefire);
}

// --- Movers

void Boss::chase(float speed) {
  object().moveBy(directionOf(heroine().object().position() - object().position()) * speed * frameTime());
}

void Boss::glideTo(Vec2 target, float speed) {
  object().setLocalPosition(moveToward(object().localPosition(), {target, 0}, speed * frameTime()));
}

void Boss::glideToPlace(Vec2 inWorld, float speed) {
  object().setPosition(moveToward(object().position(), {inWorld, kPlayDepth}, speed * frameTime()));
}

void Boss::dash(float speed) {
  object().moveBy(ToHeroRot * speed * frameTime());
  object().setRotation(shortestTurn({-1, 0, 0}, ToHeroRot));
}

void Boss::ToHeroRotation() {
  if (!std::exchange(HaveHeroPosition, false)) return;
  // Aim is taken once for each request, so a dash keeps its line when the heroine moves.
  ToHeroRot = directionOf(heroine().object().position() - object().position());
}

void Boss::To000Move() {
  if (!To000) return;
  glideTo({0, 0}, kHomingSpeed);
  // A call blends nine parts of the present rotation with one part of none, so a small tilt of 10
  // degrees goes to about 9, then 8.1. The blend is shorter than a unit quaternion and must be
  // normalized.
  object().setRotation(glm::normalize(object().rotation() * (1 - kRightingPerStep) + kNoTurn * kRightingPerStep));
}

}  // namespace lark
