// When the bosses of Reed River come, and how they fight. Two waits are those on Easy and otherwise.

#include "bosses/brain/schedule.h"

namespace lark {
namespace {

using enum BossAction;
using enum BossFlag;
using enum BossTimer;

// --- The wind-dried crocodile king

Sequence IEboss3_1fire01(Boss& b) {
  // Holds the attack cycles, movement, entries and stage schedules for the crocodile king, the big
  // fish and the duck king. The crocodile has neither patrol nor movers, the fish breaks off its
  // patrol to chase the heroine, and the duck walks when his cycle sets a leg flag. In the third
  // stage the duck's part is reached once the fish's death flag is set.
  co_await b.startWait(1.5);
  const int r = b.draw();
  const bool hurt = b.health() < 0.5f;
  // Hurt: 0 and 1 give Skill02, 4 to 9 Skill01, and 2 and 3 Attack02. Unhurt: 8 and 9 give
  // Skill02, 0 to 3 Skill01, and 4 to 7 Attack01.
  if (hurt ? r <= 1 : r >= 8) {
    co_await b.act(Skill02, 10, 5.5);
  } else if (hurt ? r >= 4 : r <= 3) {
    co_await b.act(Skill01, 5, 2.5);
  } else if (hurt) {
    co_await b.act(Attack02, 6, 3);
  } else {
    co_await b.act(Attack01, 3, 1.5);
  }
}

// --- The big fish

constexpr PatrolLeg kFishLegs[] = {{1, {-1.5, 0}, 5, 2}, {2, {0.5, 0}, 4, 3}, {3, {-2, 0}, 4, 1}};

// An empty patrol starts no new glides, which would pull against the chase. The leg flags are
// kept, so the patrol goes on afterwards.
Patrol fishPatrol(const Boss& b) { return b.FlyMove ? Patrol() : kFishLegs; }

void Boss3_2atk01_Move(Boss& b) {
  if (b.FlyMove) b.chase(1.4f);
}

Sequence IEboss3_2fire01(Boss& b) {
  co_await b.startWait(2);
  const int r = b.draw();
  if (r <= 2) {
    // The chase lasts through the attack's wait as well: 4 seconds on Easy, 3 otherwise.
    b.FlyMove = true;
    co_await Wait{2};
    co_await b.act(Attack02, 2, 1);
    b.FlyMove = false;
  } else if (r <= 5) {
    co_await b.act(Attack01, 2, 1);
  } else {
    // One draw in ten gives Skill01 with the longer daze, and three give Skill02. These waits are
    // the same on Easy.
    const bool dashes = r == 6;
    co_await b.act(dashes ? Skill01 : Skill02, dashes ? 3 : 2);
    co_await b.act(Dizzy, dashes ? 2 : 1);
    b.perform(Idle);
  }
}

// --- The duck king. His legs are one lap, which his cycle starts one by one.

constexpr PatrolLeg kDuckLegs[] = {
    {2, {-4, 0}, 1.5, PatrolLeg::kEnd}, {3, {0, 1.5}, 2, PatrolLeg::kEnd, 1.5}, {4, {0, 0}, 1.5, PatrolLeg::kEnd}};

Sequence IEboss3_3fire01(Boss& b) {
  co_await b.startWait(1.5);
  const int r = b.draw();
  // With DefUp the draws split 2, 4 and 4 between Skill01, Attack03 and Attack04. Without it they
  // split 3, 3, 2 and 2, the last being the lap.
  if (b.body().DefUp && r <= 1) {
    co_await b.act(Skill01, 8, 5);
  } else if (b.body().DefUp) {
    co_await b.act(r <= 5 ? Attack03 : Attack04, 2, 1);
  } else if (r <= 5) {
    co_await b.act(r <= 2 ? Attack02 : Attack01, 2, 1);
  } else if (r <= 7) {
    co_await b.act(Skill02, 7, 3.5);
  } else {
    // The entry sets flag 1, which none of his legs has, so he keeps his place until this. The
    // waits here match those of the legs. From (0, 0) he goes about 1.5 units left, then up to (0,
    // 1.5) at the higher speed, then back down in 1.5 seconds.
    b.startLeg(2);
    co_await b.act(Run, 1.5);
    b.startLeg(3);
    co_await b.act(Fly, 2);
    b.startLeg(4);
    co_await Wait{1.5};
    co_await b.act(Idle, 1);
  }
}

// --- The stages

void crocodileShallows(Schedule& s) {
  const auto [crocodile] = s.preload("Monster/boss_fengganeyuwang");
  if (s.due(Level3_1__Boss01fireTimer)) {
    s.music("bgm_boss01_1");
    s.spawn(crocodile, Framing::Boss);
    s.monsters({kPaused, kPaused, 11});
  }
  s.hitStopOn(boss3_1death);
}

void lilyFalls(Schedule& s) {
  const auto [fish] = s.preload("Monster/boss_dayu");
  if (s.due(Level3_2__Boss01fireTimer)) s.duel(fish, Framing::Boss, "bgm_boss01_1");
  s.hitStopOn(boss3_2death);
}

void duckKingsRain(Schedule& s) {
  const auto [fish, duck] = s.preload("Monster/boss_dayu", "Monster/boss_yazidawang");
  if (s.due(Level3_3__Boss01fireTimer)) {
    s.music("bgm_boss01_1");
    s.spawnWeakened(fish);
    s.pauseMonsters();
  }
  // The fish's flag is left set after the duck spawns, because the test for the duck's own death
  // lies below this return.
  if (!s[boss3_2death]) return;
  s.hitStopOn(boss3_2death);
  if (std::exchange(s.scheduler.nms2, false)) s.monsters({kPaused, 10, 13});
  if (s.due(Level3_3__Boss03fireTimer, {"bgm_boss01_1", 14})) s.duel(duck, Framing::Boss, "bgm_boss01_3");
  s.hitStopOn(boss3_3death);
}

}  // namespace

const BrainScript kCrocodileBrain{{4, "se_boss_fengganeyuwang02"}, IEboss3_1fire01};
const BrainScript kFishBrain{{1.3f, "se_boss_dayu01"}, IEboss3_2fire01, fishPatrol, Boss3_2atk01_Move};
const BrainScript kDuckBrain{{1.5f, "se_boss_yazidawang01"}, IEboss3_3fire01, always<kDuckLegs>};

const StageSchedule kSchedule3_1 = crocodileShallows, kSchedule3_2 = lilyFalls, kSchedule3_3 = duckKingsRain;

}  // namespace lark
