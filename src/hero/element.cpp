/*
 * Flies the heroine's shots and ends them. onEnable resets what the last life left behind, since
 * shots are reused from a pool, and onStep then looks up the shot's side in kFlights and runs that
 * row's step function. The steps share the shot's own fields: start and start2 mark things to be
 * done once in a life, and timestart is its age. Most flights finish by handing the shot or its
 * carrier back to the pool.
 */
#include "hero/element.h"

#include <utility>

#include "core/sound.h"
#include "hero/shot_motion.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/trail.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr int kPrankCount = 8;  // The clips of a PLAYER09 shot.
constexpr float kDegreesPerSpin = -22;
// A thrown shot that leaves by the top has this long to fall back into view.
constexpr float kThrownGrace = 1.8f;

bool isOffScreen(const Element& shot) { return !isOnScreen(shot.object().position()); }
// Direction carries the sign: speed 20, direction -1 and a step of 0.02 s give -0.4 along x.
Vec3 stride(const Element& shot, float dt) { return {shot.speed * dt * shot.direction, 0, 0}; }

void drawVariants(Element& shot) {
  shot.Y_random = randomFloat(-shot.Y_Random, shot.Y_Random);
  // The upper bound is left out of the draw, so the + 1 is what lets the eighth clip come up.
  shot.Bullet09Ronadm = randomInt(1, kPrankCount + 1);
}

Sequence Tuoweixianshi(Element& shot) {
  co_await Wait{0.2};
  shot.object().get<Trail>().setEnabled(true);
}

// --- The ways of flying, a step at a time. The pool keeps the earliest of several requests, so one that is repeated
// in every step counts from the first.

void Bullet01(Element& shot, float dt) {
  shot.object().moveBy(stride(shot, dt));
  if (isOffScreen(shot)) despawn(shot.object());
}

void Bullet02_2(Element& shot, float dt) {
  shot.object().moveBy(stride(shot, dt));
  // The shot moves but its carrier goes back, so both return to the pool together.
  if (isOffScreen(shot)) despawn(shot.carrier());
}

// Along the carrier's axis, which is how a fan of shots spreads.
void flyAlongCarrier(Element& shot, float dt, float secondsOffScreen) {
  shot.object().moveLocallyBy(stride(shot, dt));
  if (!isOffScreen(shot)) return;
  // The carrier is what ends, so where shots share one, the first to leave the screen sets the
  // time for all.
  if (secondsOffScreen > 0) return despawnAfter(shot.carrier(), secondsOffScreen);
  despawn(shot.carrier());
}

void Bullet02(Element& shot, float dt) { flyAlongCarrier(shot, dt, shot.OutCamDead ? 2 : 0); }
void Bullet05(Element& shot, float dt) { flyAlongCarrier(shot, dt, 0); }
void PlayerSkill01(Element& shot, float dt) { flyAlongCarrier(shot, dt, 0.1f); }

void Bullet03(Element& shot, float dt) {
  shot.object().moveBy(stride(shot, dt));
  // Asked for in every step, yet counted from the first: a swing lasts 0.2 s, a super one 0.4 s,
  // wherever it is.
  despawnAfter(shot.object(), shot.side_sup == SIDE_sup::PlayerBullet03_Super ? 0.4f : 0.2f);
}

void toss(Element& shot) {
  shot.rigibody->launch({randomFloat(shot.F_Xmin, shot.F_Xmax), randomFloat(shot.F_Ymin, shot.F_Ymax)});
}

void bounce(Element& shot, float dt) {
  // A fresh toss comes each time half a second has built up, until the 3 s life runs out.
  shot.bullet04_a2_jumptime += dt;
  if (shot.bullet04_a2_jumptime >= 0.5f) {
    toss(shot);
    shot.bullet04_a2_jumptime = 0;
  }
  despawnAfter(shot.object(), 3);
}

void Bullet04(Element& shot, float dt) {
  if (shot.side_sup == SIDE_sup::PB04_a2 || shot.side_sup == SIDE_sup::PB04_a2_sup) return bounce(shot, dt);
  // onEnable sets start again, so a reused shot is tossed once in each life, on its first step.
  if (std::exchange(shot.start, false)) toss(shot);
  if (isOffScreen(shot)) despawnAfter(shot.object(), kThrownGrace);
}

void Bullet04_2(Element& shot, float) {
  if (std::exchange(shot.start, false)) shot.rigibody->launch(Vec2{randomInt(6, 12), randomInt(4, 7)});
  if (isOffScreen(shot)) despawnAfter(shot.object(), kThrownGrace);
}

void Bullet07(Element& shot, float dt) {
  // The age decides which part of the path boomerangStep returns, so it has to begin at 0 in each
  // life; onEnable sees to that.
  shot.timestart += dt;
  shot.object().moveLocallyBy(boomerangStep(shot.timestart, stride(shot, dt).x, shot.Y_random));
  if (std::exchange(shot.start2, false)) despawnAfter(shot.object(), 4);
}

// Flies out a little way, stands there and wilts.
void Bullet08(Element& shot, float dt) {
  shot.timestart += dt;
  // Once start is cleared at 3.5 s, steps that still arrive do nothing, and the despawn is asked
  // for only once.
  if (!shot.start) return;
  if (shot.timestart <= 0.5f) shot.object().moveBy(stride(shot, dt));
  // It moves until 0.5 s and stands until 2.5 s. start2 lets the trigger fire a single time, and
  // the clip then has 1 s before the despawn.
  if (shot.timestart >= 2.5f && std::exchange(shot.start2, false)) shot.object().get<Animator>().trigger("Dead");
  if (shot.timestart >= 3.5f) {
    shot.start = false;
    despawn(shot.object());
  }
}

void Bullet09(Element& shot, float) {
  // The Animator's parameters are named by number: a draw of 3 sets the one called "3". This step
  // neither moves the shot nor ends it.
  shot.object().get<Animator>().setBool(std::to_string(shot.Bullet09Ronadm), true);
}

void Bullet_Nodead(Element& shot, float dt) {
  shot.object().moveBy(stride(shot, dt));
  // Without OutCamDead this flight has no end of its own.
  if (shot.OutCamDead && isOffScreen(shot)) despawn(shot.object());
}

void PlayerSkill02(Element& shot, float) {
  // Destroyed outright, not returned to the pool.
  if (isOffScreen(shot)) shot.object().destroyAfter(2);
}

void expire(Element& shot, float) {
  if (shot.NoneDelStart) despawnAfter(shot.object(), 3);
}

// Kinds that are in no row neither move nor end by themselves.
struct Flight {
  const char* name;
  SIDE side;
  void (*step)(Element&, float dt);
};

// Keep one row for each side: onStep stops at the first match, so a second row would never run.
// Several sides may share a step function.
constexpr Flight kFlights[] = {
    {"expire", SIDE::NONE, expire},
    {"Bullet01", SIDE::PLAYER, Bullet01},
    {"Bullet01_2", SIDE::PLAYER01_2, Bullet01},
    {"Bullet01_3", SIDE::PLAYER01_3, Bullet01},
    {"Bullet01_4", SIDE::PLAYER01_4, Bullet01},
    {"Bullet02", SIDE::PLAYER02, Bullet02},
    {"Bullet02_2", SIDE::PLAYER02_2, Bullet02_2},
    {"Bullet02_3", SIDE::PLAYER02_3, Bullet02_2},
    {"Bullet02_4", SIDE::PLAYER02_4, Bullet02_2},
    {"Bullet03", SIDE::PLAYER03, Bullet03},
    {"Bullet04", SIDE::PLAYER04, Bullet04},
    {"Bullet04_2", SIDE::PLAYER04_2, Bullet04_2},
    {"Bullet04_3", SIDE::PLAYER04_3, Bullet04_2},
    {"Bullet04_4", SIDE::PLAYER04_4, Bullet04_2},
    {"Bullet05", SIDE::PLAYER05, Bullet05},
    {"Bullet06", SIDE::PLAYER06, Bullet05},
    {"Bullet07", SIDE::PLAYER07, Bullet07},
    {"Bullet07_sup", SIDE::PLAYER07_SUP, Bullet07},
    {"Bullet08", SIDE::PLAYER08, Bullet08},
    {"Bullet09", SIDE::PLAYER09, Bullet09},
    {"Bullet_Nodead", SIDE::Nodead, Bullet_Nodead},
    {"PlayerSkill01", SIDE::PLAYERSKILL01, PlayerSkill01},
    {"PlayerSkill02", SIDE::PLAYERSKILL02, PlayerSkill02},
};

}  // namespace

void Element::describe(Schema& s) {
  FIELDS(s, side, side_sup, Power, fireRate, isnotigger, baba, speed, direction, InitSpeed, Start_InitSpeed, OutCamDead,
         IsRotation, RotationSpeed, rigibody, F_Xmin, F_Xmax, F_Ymin, F_Ymax, bullet04_a2_jumptime, Y_Random, Y_random,
         FireEffect, HitEffect, NoHitEffect, audio, CanShake, IsShake, HaveTuowei, HaveAnimation, StartAnimatior,
         Bullet09Ronadm, start, start2, NoneDelStart, timestart);
  // The row names double as method names in the schema, so renaming one also changes what can be
  // called by name.
  for (const Flight& flight : kFlights) s.method(flight.name, flight.step);
}

// With fireRate 10 the timer must exceed 0.1 s; exactly 0.1 is not yet due. The shot must be
// non-null and carry an Element.
bool isDue(float timer, ObjectRef shot) { return timer > 1 / shot->get<Element>().fireRate; }

Object& Element::carrier() const { return baba ? *baba : object(); }

void Element::onEnable() {
  Sound::PlayAudioBy(audio);
  if (HaveTuowei) {
    // The trail is off for the first 0.2 s of each life, until the sequence turns it on.
    object().get<Trail>().setEnabled(false);
    startSequence(Tuoweixianshi(*this));
  }
  // Only a zero launch; the real throw comes from a later step.
  if (side == SIDE::PLAYER04) rigibody->launch({0, 0});
  start = start2 = NoneDelStart = true;
  timestart = 0;
  // These fly away from their carrier, which has just been spawned at the origin.
  if (side == SIDE::PLAYER02 || side == SIDE::PLAYERSKILL01 || side == SIDE::PLAYER05 || side == SIDE::PLAYER06) {
    object().setPosition(Vec3{0});
  }
  drawVariants(*this);

  // Here a Figure is optional, whereas HaveAnimation takes for granted that there is one.
  const bool swings = side == SIDE::PLAYER03 && side_sup != SIDE_sup::PlayerBullet03_Super && object().find<Figure>();
  if (swings || HaveAnimation) object().get<Figure>().set("animation", false);
  if (StartAnimatior) object().get<Animator>().play("ani_Start");
  // Contact with a foe may have halved the speed in the last life. Start_InitSpeed is false until
  // onStart has saved the full speed, so a first life skips this.
  if (side == SIDE::Nodead && Start_InitSpeed) speed = InitSpeed;
}

void Element::onStart() {
  // Saved once only: a later call would risk storing a slowed speed as the full one.
  if (!std::exchange(Start_InitSpeed, true)) InitSpeed = speed;
  drawVariants(*this);
}

void Element::onStep(float dt) {
  // At the default RotationSpeed of 5 this is -110 degrees a second.
  if (IsRotation) object().turnBy(kDegreesPerSpin * RotationSpeed * dt);
  for (const Flight& flight : kFlights) {
    if (flight.side == side) return flight.step(*this, dt);
  }
}

}  // namespace lark
