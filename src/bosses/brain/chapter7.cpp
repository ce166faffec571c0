// When the bosses of the Coral Sea come, and how they fight. None of them waits longer on Easy.

#include "bosses/brain/schedule.h"

namespace lark {
namespace {

using enum BossAction;
using enum BossFlag;
using enum BossTimer;

// --- The carp king

constexpr PatrolLeg kCarpLegs[] = {{1, {1, 0}, 5, 2}, {2, {-1, 0}, 5, 3}, {3, {-2, 0}, 5, 1}};

Sequence IEboss7_1fire01(Boss& b) {
  co_await b.act(Idle, 1);
  const int r = b.draw();
  if (r <= 7) {
    co_await b.act(r <= 2 ? Attack01 : r <= 5 ? Attack02 : Skill01, 2);
  } else {
    co_await b.act(Skill02, 3);
  }
}

// --- The bone-spine fish. Its path is in its clip.

Sequence IEboss7_2fire01(Boss& b) {
  co_await b.startWait(2);
  const int r = b.draw();
  // From 0.3 up only the two attacks come. Below it their wait is halved from 2 seconds to 1, and
  // draws 6 to 9 bring the skills.
  if (b.health() >= 0.3f) {
    co_await b.act(r <= 4 ? Attack01 : Attack02, 2);
  } else if (r <= 5) {
    co_await b.act(r <= 2 ? Attack01 : Attack02, 1);
  } else {
    co_await b.act(r <= 7 ? Skill01 : Skill02, 2);
  }
}

// --- The shark

void Boss7_3Ski01_Move(Boss& b) {
  if (b.FlyMove) b.glideTo({0, -1}, 1);
  // The glides have time to spare in sharkSweeps. With 9 as the speed, the 12 units out to the
  // left take about 1.3 of 3 seconds, and the 20 units back across to 8 take about 2.2 of 2.5.
  if (b.Ski01Move) b.glideTo({-12, -1}, 9);
  if (b.Ski02Move) {
    b.object().setLocalScale({-1, 1, 1});
    b.glideTo({8, -1}, 9);
  }
  if (b.atk01Move) b.glideTo({0, 0}, 5);
}

// Along the sea bed, out of sight and back.
Sequence sharkSweeps(Boss& b) {
  co_await b.moveFor(b.FlyMove, 1);
  co_await b.act(Skill01, 1);
  co_await b.moveFor(b.Ski01Move, 3);
  co_await b.act(Skill01, 1);
  co_await b.moveFor(b.Ski02Move, 2.5);
  // The mover mirrors the shark while Ski02Move is up and does not turn it back, so this has to
  // come after that glide and before the one home.
  b.object().setLocalScale({1, 1, 1});
  co_await b.moveFor(b.atk01Move, 2);
}

Sequence IEboss7_3fire01(Boss& b) {
  if (b.startwait) {
    b.perform(Open);
    b.soundAfter(0.1f, "se_boss_laoshu01");
  }
  co_await b.startWait(2);
  const int r = b.draw();
  if (r <= 3) {
    // A rest: draws 0 to 3 bring no attack, only a pose held for 3 seconds.
    b.body().pose("Idle2");
    co_await Wait{3};
  } else if (r <= 5) {
    co_await b.act(Attack01, 3.5);
  } else if (r <= 8) {
    co_await b.act(Attack02, 5);
  } else {
    co_await sharkSweeps(b);
  }
}

// --- The fish king's baby

Sequence IEboss7_3_2fire01(Boss& b) {
  if (b.startwait) b.soundAfter(0.1f, "se_boss_laoshu01");
  co_await b.startWait(2.5);
  const int r = b.draw();
  if (b.health() >= 0.5f) {
    // Draws 0 to 4 bring Attack01 and 5 and 6 bring Attack02; on 7 to 9 the round has no attack.
    if (r <= 6) co_await (r <= 4 ? b.act(Attack01, 1.5) : b.act(Attack02, 2));
  } else if (b.health() >= 0.3f) {
    co_await (r <= 2 ? b.act(Attack01, 1.5) : r <= 5 ? b.act(Attack02, 2) : b.act(Skill02, 3.5));
  } else {
    // Both attacks wait half a second less than in the band above. Skill01 is used only here, on
    // draws 6 and 7, which leaves 8 and 9 to Skill02.
    co_await (r <= 2 ? b.act(Attack01, 1) : r <= 5 ? b.act(Attack02, 1.5) : b.act(r <= 7 ? Skill01 : Skill02, 2.5));
  }
}

// --- The stages

constexpr Schedule::EarlyMusic kBossMusic{"bgm_boss01_2", 7};

Object& bringOn(Schedule& s, ObjectRef boss) {
  s.monsters({7, kPaused, kPaused});
  return s.spawn(boss, Framing::Wide);
}

void carpLagoon(Schedule& s) {
  const auto [carp] = s.preload("Monster/boss_liyuwang");
  if (s.due(Level7_1__Boss01fireTimer, kBossMusic)) bringOn(s, carp);
  s.hitStopOn(boss7_1death);
}

void fishboneReef(Schedule& s) {
  const auto [bonefish] = s.preload("Monster/boss_guciyu");
  if (s.due(Level7_2__Boss01fireTimer, kBossMusic)) bringOn(s, bonefish);
  s.hitStopOn(boss7_2death);
}

void sharkDeep(Schedule& s) {
  const auto [shark, baby] = s.preload("Monster/boss_shayu", "Monster/boss_yuwangbaobao");
  // A reference into the scheduler, so that the shark brought on in one call is still known in a
  // later one, when the baby's timer comes or when the baby dies.
  ObjectRef& mount = s.scheduler.SaveBoss01;
  if (s.due(Level7_3__Boss01fireTimer, kBossMusic)) mount = bringOn(s, shark);
  // The mount is tested as well, because there is no shark to search below until the first timer
  // has brought it on.
  if (s.due(Level7_3_2__Boss01fireTimer) && mount) {
    // A shark that was killed early has no body left to ride.
    if (const Object* body = mount->findBelow("boss_shayu_y")) Shayu_YuwangbaobaoInit(body->get<Enemy_boss>());
  }
  // The baby's death alone ends the fight; the shark's own death is not asked about here.
  if (!s[boss7_3_2death]) return;
  s.endPartner(mount);
  s.hitStopOn(boss7_3_2death);
}

}  // namespace

const BrainScript kCarpBrain{{2, "se_boss_liyuwang02", 0.5f}, IEboss7_1fire01, always<kCarpLegs>};
const BrainScript kBonefishBrain{{1.3f, "se_boss_liyuwang02", 0.5f}, IEboss7_2fire01};
// The splash of its coming is in its entrance clip.
const BrainScript kSharkBrain{{0.5f, "se_boss_shayu01", 1.1f, 0.6f}, IEboss7_3fire01, nullptr, Boss7_3Ski01_Move};
// Neither patrol nor movers, since the baby rides the shark.
const BrainScript kFishBabyBrain{{1.8f, "se_boss_yuwangbaobao01", 0.5f}, IEboss7_3_2fire01};

const StageSchedule kSchedule7_1 = carpLagoon, kSchedule7_2 = fishboneReef, kSchedule7_3 = sharkDeep;

}  // namespace lark
