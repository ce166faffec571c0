/*
 * Carries out the words of a stage's script on the BossUnit that it is given. State that must
 * outlast a frame, such as the countdowns, the music cues and the saved boss, stays in that unit,
 * so a Schedule itself holds only the reference.
 */
#include "bosses/brain/schedule.h"

#include "core/sound.h"
#include "stage/warm_up.h"

namespace lark {
namespace {

// Where a spent countdown is parked.
constexpr float kSpent = 1e8;

}  // namespace

void Schedule::warmAll(std::span<const ObjectRef> bosses) {
  for (std::size_t i = 0; i < bosses.size(); ++i) {
    // They come on once the stage has been under way a while.
    scheduler.warmBosses.at(i) = warmUp(bosses[i], {}, Needed::later);
  }
}

bool Schedule::due(BossTimer timer) {
  float& left = scheduler[timer].left;
  if ((left -= frameTime()) > 0) return false;
  // Parking replaces a done flag: near 1e8 neighbouring floats are 8 apart, so taking off a
  // frame's time leaves the value unchanged and it does not run out again.
  left = kSpent;
  return true;
}

bool Schedule::due(BossTimer timer, EarlyMusic early) {
  // Takes off this frame's time in advance, as due does so only afterwards; the cue is cleared on
  // use, so the tune starts once.
  const bool near = scheduler[timer].left - frameTime() <= early.lead;
  if (near && std::exchange(scheduler.musicCues.at(early.cue), false)) music(early.name);
  return due(timer);
}

Object& Schedule::spawn(ObjectRef boss, Framing framing) {
  CameraShake::IScam_atk(framing);
  return spawnUnder(boss, scheduler.object());
}

Object& Schedule::duel(ObjectRef boss, Framing framing, std::string_view tune) {
  music(tune);
  pauseMonsters();
  return spawn(boss, framing);
}

void Schedule::spawnWeakened(ObjectRef boss) {
  scheduler.SaveBoss01 = spawn(boss, Framing::Boss);
  Enemy_boss& body = scheduler.SaveBoss01->get<Boss>().body();
  body.HP /= 2;
  body.IsWeak = body.HaveSp = true;
  scheduler.nms = scheduler.nms2 = true;
}

void Schedule::music(std::string_view name) { Sound::PlayMusicByName(name); }

void Schedule::monsters(std::initializer_list<float> countdowns) {
  int kind = 0;
  for (const float seconds : countdowns) game().unitManager->setCountdown(++kind, seconds);
}

void Schedule::endPartner(ObjectRef boss) {
  if (boss && boss->get<Boss>().health() > 0) boss->get<Boss>().body().Die();
}

void Schedule::hitStopOn(BossFlag death) {
  if ((*this)[death]) scheduler.hitStopIfDue();
}

}  // namespace lark
