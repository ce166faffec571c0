// When the bosses of Larkspur Meadow come, and how they fight. Two waits are those on Easy and otherwise.

#include "bosses/brain/schedule.h"

namespace lark {
namespace {

using enum BossAction;
using enum BossFlag;
using enum BossTimer;

// --- The owl

constexpr PatrolLeg kOwlLegs[] = {{1, {0.5, 0}, 5, 2}, {2, {-1.5, 0.8}, 5, 3}, {3, {0, -0.8}, 5, 1}};

// Holds the attack cycles, patrols, entries and stage schedules for the owl, the big odd cat and
// the giant cat ghost. A cycle waits in its first round, draws from 0 to 9, and awaits the chosen
// actions; the boss then starts the next round. The stage functions run again each frame, so what
// must happen once hangs on a countdown or a flag. In the third stage death flags pass the fight
// from the owl to the ghost.
Sequence IEboss1_1fire01(Boss& b) {
  co_await b.startWait(1);
  const int r = b.draw();
  if (r <= 1) {
    co_await b.act(Attack02, 6, 3);
  } else if (r <= 3) {
    co_await b.act(Attack01, 4, 2);
  } else {
    co_await b.act(Skill01, 2, 1);
  }
}

// --- The big odd cat

constexpr PatrolLeg kCatLegs[] = {{1, {-2, 0}, 5, 2}, {2, {0.5, 0}, 4, 1}};

Sequence IEboss1_2fire01(Boss& b) {
  co_await b.startWait(0.5);
  const int r = b.draw();
  // Four draws in ten give Attack01, three Attack02 and three Skill01.
  if (r <= 3) {
    co_await b.act(Attack01, 2, 1);
  } else {
    co_await b.act(r <= 6 ? Attack02 : Skill01, 4, 2);
  }
}

// --- The giant cat ghost

constexpr float kGhostHurt = 0.4f;
constexpr PatrolLeg kGhostLegs[] = {{1, {-1.5, 1}, 4, 2}, {2, {-1, -0.6}, 5, 3}, {3, {-2, 0}, 4, 1}};
constexpr PatrolLeg kGhostLegsDying[] = {{1, {0, 1}, 4, 2}, {2, {0.5, -0.6}, 5, 3}, {3, {-0.2, 0}, 4, 1}};

// Both tables share flags, waits and order, so a change in mid-leg moves only the target. health()
// gives 0 for a body that is gone, which keeps this callable until the boss itself is destroyed.
Patrol ghostPatrol(const Boss& b) { return b.health() <= kGhostHurt ? kGhostLegsDying : kGhostLegs; }

Sequence IEboss1_3fire01(Boss& b) {
  b.perform(Idle);
  co_await b.startWait(1);
  const int r = b.draw();
  // At 0.39 of its HP the ghost draws evenly between its two skills; at 0.4 it still uses the
  // pairs below.
  if (b.health() < kGhostHurt) {
    co_await b.act(r <= 4 ? Skill02 : Skill01, 6, 3);
  } else if (r <= 4) {
    co_await b.act(Attack01, 5, 2.5);
    co_await b.act(Fly, 2, 1);
  } else {
    co_await b.act(Fly, 2, 1);
    co_await b.act(Skill02, 6, 3);
  }
}

// --- The stages

void morningMeadow(Schedule& s) {
  const auto [owl] = s.preload("Monster/boss_maotouying");
  if (s.due(Level1_1__Boss01fireTimer, {"bgm_boss01_1", 8})) {
    s.spawn(owl, Framing::Boss);
    s.monsters({4, kPaused});
  }
  s.hitStopOn(boss1_1death);
}

void catnapOrchard(Schedule& s) {
  const auto [cat] = s.preload("Monster/boss_daguaimao");
  if (s.due(Level1_2__Boss01fireTimer, {"bgm_boss01_2", 7})) {
    s.spawn(cat, Framing::Wide);
    s.monsters({5, kPaused});
  }
  s.hitStopOn(boss1_2death);
}

void whisperingWood(Schedule& s) {
  const auto [owl, ghost] = s.preload("Monster/boss_maotouying", "Monster/boss_judamaoyouling");
  if (s.due(Level1_3__Boss01fireTimer)) {
    s.music("bgm_boss01_1");
    s.spawnWeakened(owl);
    s.pauseMonsters();
  }
  // This part stays open from the owl's death until the second countdown is due, and `nms` lets
  // the monsters back once within it.
  if (s[boss1_1death]) {
    s.hitStopOn(boss1_1death);
    if (std::exchange(s.scheduler.nms, false)) s.monsters({3.4, 5.1, 7.6});
    if (s.due(Level1_3__Boss02fireTimer)) {
      // The cat is not in this stage. Its flag tells the scenery that the ghost is near.
      s.pauseMonsters();
      s[boss1_2death] = game().bgUnit->bossDeaths[boss1_2death] = true;
      s[boss1_1death] = false;
    }
  }
  // The flag is tested first, so the ghost's countdown is not asked about before its turn.
  // Clearing the flag below closes this part after one spawn.
  if (s[boss1_2death] && s.due(Level1_3__Boss03fireTimer)) {
    s.duel(ghost, Framing::Boss, "bgm_boss01_3");
    s[boss1_2death] = false;
    game().groupUnit->spawnFormation(Formation::group1_05);
  }
  s.hitStopOn(boss1_3death);
}

}  // namespace

// The owl cries 2.4 seconds after it enters, and fights from 4.
const BrainScript kOwlBrain{{4, "se_boss_maotouying_open", 2.4f}, IEboss1_1fire01, always<kOwlLegs>};
// The cat cries at 0.1 seconds, lands with a shake at 0.55, and fights from 1.3.
const BrainScript kCatBrain{{1.3f, "se_boss_daguaimao02", 0.1f, 0.55f}, IEboss1_2fire01, always<kCatLegs>};
const BrainScript kGhostBrain{{1.8f, "se_boss_judamaoyouling01"}, IEboss1_3fire01, ghostPatrol};

const StageSchedule kSchedule1_1 = morningMeadow, kSchedule1_2 = catnapOrchard, kSchedule1_3 = whisperingWood;

}  // namespace lark
