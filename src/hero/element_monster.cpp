/*
 * Flies the enemies' shots and ends them. onCreate records the values that play may change, and
 * onEnable puts them back so that a pooled shot starts afresh; onStart makes the draws and the
 * first aim. Each step then turns the shot if asked and runs the flight that kFlights gives for
 * its side, or NormalBuller if there is none. Some flights need several parts: a lobbed shot is
 * launched in onEnable or in its first step, and an aimed one is steered by a sequence that raises
 * a flag for the next step.
 */
#include "hero/element_monster.h"

#include <utility>

#include "core/sound.h"
#include "hero/player.h"
#include "hero/shot_motion.h"
#include "hero/waft.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr float kTimedLife = 5;  // Of a shot with `OnlyTimeDel`.

bool isOffScreen(const Element_Monster& shot) { return !isOnScreen(shot.object().position()); }
float stride(const Element_Monster& shot, float dt) { return shot.speed * dt * shot.direction; }

// --- The ways of flying, a step at a time. The pool keeps the earliest of several requests, so one that is repeated
// in every step counts from the first.

void NormalBuller(Element_Monster& shot, float dt) {
  shot.object().moveLocallyBy({stride(shot, dt), 0, 0});
  // A timed shot ends after 5 s whether or not it is in view. The others wait DelTime from the
  // first step off screen, except INVINCIBLE ones, which do not end here.
  if (shot.OnlyTimeDel) {
    despawnAfter(shot.carrier(), kTimedLife);
  } else if (shot.OutcameraDead && shot.side != SIDE::INVINCIBLE && isOffScreen(shot)) {
    despawnAfter(shot.carrier(), shot.DelTime);
  }
}

void NormalBuller_v(Element_Monster& shot, float dt) {
  shot.object().moveLocallyBy({0, stride(shot, dt), 0});
  if (isOffScreen(shot)) despawnAfter(shot.carrier(), 1);
}

void BullerMonster(Element_Monster& shot, float dt) {
  // World axes: 3 units a second to the left, with speed as the vertical part. direction plays no
  // role.
  shot.object().moveBy(Vec3{-3, shot.speed, 0} * dt);
  if (isOffScreen(shot)) shot.carrier().destroyAfter(1);
}

void ForceBullet(Element_Monster& shot, float) {
  // With Force_Rot set, onEnable has already launched the shot by its rotation, and a random
  // launch would override that.
  if (std::exchange(shot.start, false) && !shot.Force_Rot) {
    shot.rigibody->launch({randomFloat(shot.ForceBullet_x_min, shot.ForceBullet_x_max),
                           randomFloat(shot.ForceBullet_y_min, shot.ForceBullet_y_max)});
  }
  despawnAfter(shot.carrier(), 3);
}

// The share of its greatest velocity with which a shot turned by `degrees` is lobbed.
Vec2 lobShare(float degrees) {
  if (degrees < 0) degrees += 360;
  // Exactly 90 still counts as the first quarter, with t = 1 and a share of {0, 1}. 120 falls in
  // the second with t = 1/3, a share of {-1/3, 2/3}; greatest velocities of 9 and 6 then give -3
  // and 4.
  const int quarter = (degrees > 90) + (degrees > 180) + (degrees > 270);
  const float t = degrees / 90 - quarter;
  const Vec2 shares[] = {{1 - t, t}, {-t, 1 - t}, {t - 1, t - 1}, {t, 1 - t}};
  return shares[quarter];
}

void DeadDivision(Element_Monster& shot, float dt) {
  shot.object().moveLocallyBy({stride(shot, dt), 0, 0});
  if (!isOffScreen(shot)) return;
  // A carrier goes back at once; only a shot without one waits for DelTime.
  if (shot.BABA) return despawn(shot.BABA);
  despawnAfter(shot.object(), shot.DelTime);
}

void Boss_yu(Element_Monster& shot, float) {
  // BossYuRandom names the Animator parameter: 2 sets the one called "2".
  shot.object().get<Animator>().setBool(std::to_string(shot.BossYuRandom), true);
}

void BOSS_Whirl(Element_Monster& shot, float dt) {
  shot.timestart += dt;
  shot.object().moveLocallyBy(boomerangStep(shot.timestart, shot.speed * dt, shot.Y_random));
  // Without OnlyTimeDel this flight asks for no end.
  if (shot.OnlyTimeDel) despawnAfter(shot.carrier(), kTimedLife);
}

// A floating shot rises first and then sinks, or the other way about.
constexpr Waft FloatPlay_yy1_1{0.3f, -20, 2, 0.35f, -20};
constexpr Waft FloatPlay_yy1_2{-0.35f, 0, 3.1f, -0.3f, -40};
constexpr Waft FloatPlay_yy2_1{-0.35f, 15, 2.1f, -0.3f, 15};
constexpr Waft FloatPlay_yy2_2{0.37f, 15, 2.5f, 0.38f, 15};

void FloatPlay(Element_Monster& shot, float) {
  // FloatplayNum is drawn from 0 to 9 at each enabling, so either order is equally likely and
  // holds for that life.
  const bool risesFirst = shot.FloatplayNum >= 5;
  if (shot.isfloating) shot.startSequence(waft(shot, risesFirst ? FloatPlay_yy1_1 : FloatPlay_yy2_1, true));
  if (shot.isfloating2) shot.startSequence(waft(shot, risesFirst ? FloatPlay_yy1_2 : FloatPlay_yy2_2, false));
}

void ToHeroRotation(Element_Monster& shot) {
  shot.ToHeroRot = directionOf(heroine().object().position() - shot.object().position());
}

void FireToHero(Element_Monster& shot, float dt) {
  shot.object().moveBy(shot.ToHeroRot * shot.speed * dt);
  // Turns the shot's own -x side towards its line of flight.
  shot.object().setRotation(shortestTurn({-1, 0, 0}, shot.ToHeroRot));
}

Sequence IE_WaitToHeroPlay(Element_Monster& shot) {
  for (std::size_t i = 0; i < shot.aimWaits.size(); ++i) {
    // The first wait counts even when it is 0; later zeros are unused slots. Waits of 1, 0 and 2
    // raise the flag at 1 s and at 3 s.
    if (i > 0 && shot.aimWaits[i] == 0) continue;
    co_await Wait{shot.aimWaits[i]};
    shot.HaveHeroPosition = true;
  }
}

void WaitToHeroPlay(Element_Monster& shot, float dt) {
  FireToHero(shot, dt);
  // The move above still used the old direction, so a new aim takes effect from the next step.
  // Between aims the shot flies straight on.
  if (std::exchange(shot.HaveHeroPosition, false)) ToHeroRotation(shot);
  if (std::exchange(shot.start, false)) shot.startSequence(IE_WaitToHeroPlay(shot));
}

// Does nothing, but its rows are needed: without them these sides would fall through to
// NormalBuller and fly off.
void TrapBullet(Element_Monster&, float) {}

// Kinds that are in no row fly as ENEMY does.
struct Flight {
  const char* name;
  SIDE side;
  void (*step)(Element_Monster&, float dt);
};

constexpr Flight kFlights[] = {
    {"NormalBuller", SIDE::ENEMY, NormalBuller},
    {"NormalBuller_v", SIDE::ENEMY_V, NormalBuller_v},
    {"BullerMonster", SIDE::BULLERMONSTER, BullerMonster},
    {"ForceBullet", SIDE::FORCEBULLET, ForceBullet},
    {"DeadDivision", SIDE::ENEMY_DeadDivision, DeadDivision},
    {"Boss_yu", SIDE::BOSS_yu, Boss_yu},
    {"BOSS_Whirl", SIDE::Boss_Whirl, BOSS_Whirl},
    {"FloatPlay", SIDE::Enemy_float, FloatPlay},
    {"WaitToHeroPlay", SIDE::WaitToHero, WaitToHeroPlay},
    {"TrapBullet", SIDE::TRAPBULLET, TrapBullet},
    {"RandomBullet", SIDE::ENEMY_Random, TrapBullet},
    {"GasFlame", SIDE::Meiqihuo, TrapBullet},
};

// For a clip to call on an ENEMY_Random shot, which has no end of its own.
void EnemyRandomBuller_v(Element_Monster& shot) {
  if (isOffScreen(shot)) despawnAfter(shot.carrier(), 0.2f);
}

}  // namespace

void Element_Monster::describe(Schema& s) {
  FIELDS(s, side, Power, IsSP, BABA, speed, direction, IsRotate, RotateValue, RotateValueRandom, OutcameraDead, DelTime,
         OnlyTimeDel, rigibody, ForceBullet_x_min, ForceBullet_x_max, ForceBullet_y_min, ForceBullet_y_max, Force_Rot,
         ForceBullet_x, ForceBullet_y, HP, DivisionBullet, Y_Random, Y_random, FloatplayNum, isfloating, isfloating2,
         FloatPlay_IsRotate, ToHeroRot, HaveHeroPosition, FireEffect, HitEffect, audio, BossYuRandom, isdead, start,
         timestart);
  s.family("DivFire##", divisionPoints);
  s.family("WaitToHero_waitTime#", aimWaits);
  for (const Flight& flight : kFlights) s.method(flight.name, flight.step);
  s.method("FireToHero", FireToHero);
  s.method("ToHeroRotation", ToHeroRotation);
  s.method("EnemyRandomBuller_v", EnemyRandomBuller_v);
}

// With no BABA the shot stands in for its own carrier, so the flights can end either kind in the
// same way.
Object& Element_Monster::carrier() const { return BABA ? *BABA : object(); }

// Has to run before the first onEnable, which copies these values back.
void Element_Monster::onCreate() { fresh_ = {HP, speed, isdead, isfloating, isfloating2}; }

void Element_Monster::onEnable() {
  HP = fresh_.HP;
  speed = fresh_.speed;
  // A hit on a BULLERMONSTER shot sets isdead, so a reused one would otherwise start out dead.
  isdead = fresh_.isdead;
  isfloating = fresh_.isfloating;
  isfloating2 = fresh_.isfloating2;
  // Colliders are switched on again only if the last life lost them; the flag is cleared in the
  // same stroke.
  if (std::exchange(lostCollider_, false)) setCollidersEnabled(object(), true);

  Sound::PlayAudioBy(audio);
  if (BABA) BABA->setPosition(Vec3{0});
  // Flights move the shot and not its carrier, so a reused shot still lies where it last flew
  // until this puts it back.
  object().setLocalPosition(Vec3{0});
  start = true;
  if (side == SIDE::Boss_Whirl) {
    Y_random = randomFloat(-Y_Random, Y_Random);
    timestart = 0;
  }
  FloatplayNum = randomInt(0, 10);
  if (side == SIDE::FORCEBULLET && Force_Rot) {
    // The rotation is read once, here; turning the shot later does not alter its launch.
    const Vec2 share = lobShare(angleAboutZ(object().localRotation()));
    ForceBullet_x = ForceBullet_x_max * share.x;
    ForceBullet_y = ForceBullet_y_max * share.y;
    rigibody->launch({ForceBullet_x, ForceBullet_y});
  }
}

void Element_Monster::onStart() {
  if (side == SIDE::WaitToHero) ToHeroRotation(*this);
  if (FireEffect) spawnAt(FireEffect, object());
  // Anything from half to double the set value: 60 gives 30 to 120, and onStep applies it with the
  // sign reversed.
  RotateValueRandom = randomFloat(RotateValue / 2, RotateValue * 2);
  BossYuRandom = randomInt(1, 4);
  if (side == SIDE::Boss_Whirl) Y_random = randomFloat(-Y_Random, Y_Random);
}

void Element_Monster::onStep(float dt) {
  if (IsRotate) object().turnBy(-RotateValueRandom * dt);
  for (const Flight& flight : kFlights) {
    if (flight.side == side) return flight.step(*this, dt);
  }
  // Reached by sides without a row, INVINCIBLE among them.
  NormalBuller(*this, dt);
}

}  // namespace lark
