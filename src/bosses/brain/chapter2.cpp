// When the bosses of Harvest Farm come, and how they fight. Two waits are those on Easy and otherwise.

#include "bosses/brain/schedule.h"

namespace lark {
namespace {

using enum BossAction;
using enum BossFlag;
using enum BossTimer;

// --- The great big pig's head

constexpr PatrolLeg kPigLegs[] = {{1, {0.5, 0}, 5, 2}, {2, {-1.5, 0.8}, 5, 3}, {3, {0, -0.8}, 5, 1}};

// Holds the attack cycles, patrols, entries and stage schedules for the pig's head, the stove dog
// and Boli. The pig and Boli change their odds when their HP runs low; the stove dog keeps the
// same odds throughout. The share of HP is read once a round, so a fall below the limit during an
// action counts from the next round. In the third stage the pig comes first, and its death flag
// opens the way for Boli.
Sequence IEboss2_1fire01(Boss& b) {
  b.perform(Fly);
  co_await b.startWait(2);
  const int r = b.draw();
  const bool hurt = b.health() < 0.5f;
  // Below half its HP: a 9 gives Skill01, 0 to 2 Attack02, and 3 to 8 Attack01. Above that,
  // Attack02 and Attack01 have five draws each.
  if (hurt && r == 9) {
    co_await b.act(Skill01, 6, 4);
  } else {
    co_await b.act(r <= (hurt ? 2 : 4) ? Attack02 : Attack01, 2, 1);
  }
}

// --- The stove dog

constexpr PatrolLeg kStoveDogLegs[] = {{1, {-1.5, 0}, 5, 2}, {2, {0.5, 0}, 4, 1}};

Sequence IEboss2_2fire01(Boss& b) {
  co_await b.startWait(2.5);
  const int r = b.draw();
  // Three draws in ten give Attack02, three Attack01, and two each of the skills. Attack01 has by
  // far the shortest wait, so another round follows it quickly.
  if (r <= 2) {
    co_await b.act(Attack02, 5, 3);
  } else if (r <= 5) {
    co_await b.act(Attack01, 1, 0.4);
  } else {
    co_await b.act(r <= 7 ? Skill01 : Skill02, 8, 4);
  }
}

// --- Boli the watchdog

constexpr PatrolLeg kWatchdogLegs[] = {{1, {0.45, 0.3}, 4, 2}, {2, {-0.5, -0.6}, 5, 3}, {3, {-2, 0}, 4, 1}};

Sequence IEboss2_3fire01(Boss& b) {
  co_await b.startWait(2);
  const int r = b.draw();
  const bool hurt = b.health() < 0.4f;
  // Asked in every round below the limit, but turnAngry acts on the first alone.
  if (hurt) b.turnAngry();
  // Unhurt, the draws split 3, 3 and 4 between Attack01, Attack02 and Skill02. Hurt, they split 2,
  // 2, 3 and 3, with Skill01 taking 4 to 6.
  if (r <= (hurt ? 1 : 2)) {
    // The sound runs in a sequence of its own, so its delay adds nothing to the wait of the
    // attack.
    b.soundAfter(0.1f, "se_boss_boli07");
    co_await b.act(Attack01, 2, 1);
  } else if (r <= (hurt ? 3 : 5)) {
    co_await b.act(Attack02, 3, 1.6);
  } else if (hurt && r <= 6) {
    b.soundAfter(0.1f, "se_boss_boli03");
    co_await b.act(Skill01, 10, 5.2);
  } else {
    b.soundAfter(1, "se_boss_boli04");
    co_await b.act(Skill02, 5, 2.2);
  }
}

// --- The stages

void balloonFields(Schedule& s) {
  const auto [pig] = s.preload("Monster/boss_haodazhutou");
  if (s.due(Level2_1__Boss01fireTimer, {"bgm_boss01_1", 8})) {
    s.spawn(pig, Framing::Boss);
    s.monsters({4, kPaused, kPaused});
  }
  s.hitStopOn(boss2_1death);
}

void stoveWarmBarn(Schedule& s) {
  const auto [stoveDog] = s.preload("Monster/boss_nuanlugou");
  if (s.due(Level2_2__Boss01fireTimer, {"bgm_boss01_2", 8})) {
    game().unitManager->setCountdown(3, kPaused);
    s.spawn(stoveDog, Framing::Wide);
  }
  s.hitStopOn(boss2_2death);
}

void watchdogsYard(Schedule& s) {
  const auto [pig, watchdog] = s.preload("Monster/boss_haodazhutou", "Monster/boss_boli");
  if (s.due(Level2_3__Boss01fireTimer, {"bgm_boss01_1", 8})) {
    s.spawnWeakened(pig);
    s.pauseMonsters();
  }
  s.hitStopOn(boss2_1death);
  // Boli's countdown is not asked about until the pig is dead. The flag is cleared after he
  // spawns, so that this part is done once.
  if (s[boss2_1death] && s.due(Level2_3__Boss02fireTimer)) {
    s.music("bgm_boss01_3");
    s.spawn(watchdog, Framing::Boss);
    s[boss2_1death] = false;
  }
  // Stands outside the part above, since his death comes in some later frame.
  s.hitStopOn(boss2_3death);
}

}  // namespace

const BrainScript kPigBrain{{4, "se_boss_haodazhutou01"}, IEboss2_1fire01, always<kPigLegs>};
const BrainScript kStoveDogBrain{{1.3f, "se_boss_nuanlugou01"}, IEboss2_2fire01, always<kStoveDogLegs>};
const BrainScript kWatchdogBrain{{4, "se_boss_boli05"}, IEboss2_3fire01, always<kWatchdogLegs>};

const StageSchedule kSchedule2_1 = balloonFields, kSchedule2_2 = stoveWarmBarn, kSchedule2_3 = watchdogsYard;

}  // namespace lark
