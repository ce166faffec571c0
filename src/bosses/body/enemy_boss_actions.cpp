/*
 * Turns an action asked of a boss into its kind's script step, an animation trigger and changes to
 * the body's state. The steps are written with the chaining words defined here, which fire
 * triggers or start sequences and return without waiting for them. Sounds, shots and timelines of
 * one action therefore run side by side, each timed from the moment it was started.
 */
#include "bosses/body/enemy_boss.h"
#include "core/sound.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/script.h"

namespace lark {

void Enemy_boss::perform(BossAction action) {
  using enum BossAction;
  // Relies on the order of the enum: `Skill03`, `Skill04` and `SuperSkill01` come last, so these
  // and `Fly_Idle` are still carried out after death. A new action placed after `Skill03` would be
  // too.
  const bool outlastsDeath = action == Fly_Idle || action >= Skill03;
  if (death && !outlastsDeath) return;

  const BodyScript& script = kind().body;
  const auto take = [this](BodyScript::Step step) {
    // A kind that leaves a step out has a null pointer here, and the action goes on without it.
    if (step) step(*this);
  };
  switch (action) {
    case Idle: poseBoth("Idle"); break;
    case Run: pose("Run"); break;
    case Hit: pose("Hit"); break;
    case Dizzy: pose("Dizzy"); break;
    case Fly_Idle: pose("Fly_Idle"); break;
    case Open: take(script.Open); break;
    case Fly:
      take(script.Fly);
      // From here on `onFrame` also runs the turning, the quirk and the frail effect, which it
      // skips for a boss not yet flying.
      isflying = true;
      pose("Fly");
      break;
    case Attack01: take(script.Attack01); break;
    case Attack02: take(script.Attack02); break;
    case Attack03: take(script.Attack03); break;
    case Attack04: take(script.Attack04); break;
    case Skill01: take(script.Skill01); break;
    case Skill02: take(script.Skill02); break;
    case Skill03: take(script.Skill03); break;
    case Skill04: take(script.Skill04); break;
    case SuperSkill01: take(script.SuperSkill01); break;
  }
  // Fired after the step and whether or not there is one, so a kind can leave one of these three
  // wholly to its clip.
  if (action == Attack01 || action == Skill01 || action == Skill02) poseBoth(enumName(action));
  if (action == Idle || action == Run || action == Fly) rigibody->kinematic = true;
}

Enemy_boss& Enemy_boss::pose(std::string_view trigger) {
  ani->trigger(trigger);
  return *this;
}

Enemy_boss& Enemy_boss::poseBoth(std::string_view trigger) {
  pose(trigger);
  // `OtherObj` must be set whenever `HaveOtherObj` is true, as only the flag is tested.
  if (HaveOtherObj) OtherObj->trigger(trigger);
  return *this;
}

Enemy_boss& Enemy_boss::soundAfter(float seconds, std::string name) {
  startSequence(PlayAudio(seconds, std::move(name)));
  return *this;
}

Enemy_boss& Enemy_boss::soundsAfter(std::initializer_list<float> moments, const std::string& name) {
  // Each moment counts from this call and not from the one before: {0.1, 0.25} sounds at 0.1 and
  // 0.25 seconds, not at 0.35.
  for (const float moment : moments) soundAfter(moment, name);
  return *this;
}

Enemy_boss& Enemy_boss::run(Sequence (*timeline)(Enemy_boss&)) {
  startSequence(timeline(*this));
  return *this;
}

Enemy_boss& Enemy_boss::fireAfter(float delay, ObjectRef shot, ObjectRef muzzle) {
  startSequence(IE_FireToHero(delay, shot, muzzle));
  return *this;
}

// Shot and muzzle are taken by value, so the references last through the wait.
Sequence Enemy_boss::IE_FireToHero(float delay, ObjectRef shot, ObjectRef muzzle) {
  co_await Wait{delay};
  spawnAt(shot, muzzle);
}

}  // namespace lark
