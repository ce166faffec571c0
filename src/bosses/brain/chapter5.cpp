// When the bosses of Lantern Town's first two stages come, and how they fight. Two waits are those on Easy and
// otherwise.

#include "bosses/brain/schedule.h"
#include "bosses/brain/tiger_head.h"
#include "stage/warm_up.h"

namespace lark {
namespace {

using enum BossAction;
using enum BossFlag;
using enum BossTimer;

// --- The red panda

Sequence IEboss5_1fire01(Boss& b) {
  co_await b.startWait(3);
  if (b.draw() <= 5) {
    co_await b.act(Fly, 5);
  } else {
    co_await b.act(Attack01, 4, 2);
  }
}

// --- The tiger demon's head

Sequence IEboss5_1_3fire01(Boss& b) {
  co_await b.startWait(2);
  co_await tigerHeadRound(b, b.draw());
}

// --- The fire cat

Sequence IEboss5_2fire01(Boss& b) {
  co_await b.startWait(2);
  if (b.draw() <= 5) {
    co_await b.act(Attack01, 4, 2);
  } else {
    co_await b.act(Skill01, 6, 4);
  }
}

// --- The giant silver fox

constexpr int kFoxAttacksOnGround = 7, kFoxAttacksAloft = 6;

// The street shakes as it takes off, and again as it lands.
Sequence foxJumps(Boss& b, const char* trigger, double crouch, double flight, double rest) {
  // Flipping both flags keeps them opposite, as long as they started so. Both counts go back to
  // zero, so a fox that has just jumped down cannot be sent straight up again by the second test
  // in its cycle.
  b.Boss5_2_3Fire1 = !b.Boss5_2_3Fire1;
  b.Boss5_2_3Fire2 = !b.Boss5_2_3Fire2;
  b.Boss5_2_3Fire1_ON = b.Boss5_2_3Fire2_ON = 0;
  b.body().pose(trigger);
  // The shake follows each of the two waits. For "Jump2" that is at 1.3 and 2.5 seconds, and the
  // fox is ready to attack at 5.
  for (const double seconds : {crouch, flight}) {
    co_await Wait{seconds};
    CameraShake::ShakeAni(3);
  }
  co_await Wait{rest};
}

// Draws anew, apart from the draw that chose the pair: 5 to 9 give the first action, 0 to 4 the
// second.
BossAction either(BossAction one, BossAction other) { return Boss::draw() >= 5 ? one : other; }

// Draws 0 to 2 bring Attack01, 3 to 5 the first pair and 6 to 9 the second. This is no coroutine:
// it hands the wait on, and the caller has to await it.
Wait foxAttacksFromGround(Boss& b, int r) {
  if (r <= 2) return b.act(Attack01, 2);
  return r <= 5 ? b.act(either(Attack02, Skill02), 3) : b.act(either(Skill01, Skill03), 4);
}

Wait foxAttacksFromAloft(Boss& b, int r) { return r <= 4 ? b.act(Attack03, 2) : b.act(either(Attack04, Skill04), 1.5); }

Sequence IEboss5_2_3fire01(Boss& b) {
  co_await b.startWait(3.5);
  // A count is named for the stance that it leads to: Boss5_2_3Fire1_ON counts attacks aloft,
  // Boss5_2_3Fire2_ON those on the ground. They are tested as a round starts, so after the seventh
  // ground attack the next round jumps first and then attacks from above.
  if (b.Boss5_2_3Fire1_ON >= kFoxAttacksAloft) co_await foxJumps(b, "Jump2", 1.3, 1.2, 2.5);
  if (b.Boss5_2_3Fire2_ON >= kFoxAttacksOnGround) co_await foxJumps(b, "Jump", 1.5, 1, 2);
  if (b.Boss5_2_3Fire1) {
    co_await foxAttacksFromGround(b, b.draw());
    ++b.Boss5_2_3Fire2_ON;
  } else if (b.Boss5_2_3Fire2) {
    co_await foxAttacksFromAloft(b, b.draw());
    ++b.Boss5_2_3Fire1_ON;
  }
}

// --- The two spare kinds, which no stage brings on. A template of theirs would attack by its clips alone.

constexpr PatrolLeg kSpareFlyerLegs[] = {{1, {0.5, 0}, 5, 2}, {2, {-1.5, 0.8}, 5, 3}, {3, {0, -0.8}, 5, 1}};
constexpr PatrolLeg kSpareWalkerLegs[] = {{1, {-1.5, 0}, 5, 2}, {2, {0.5, 0}, 4, 1}};

Sequence IEboss5_1_2fire01(Boss& b) {
  co_await b.act(Idle, 1);
  const int r = b.draw();
  co_await b.act(r <= 2 ? Attack02 : r <= 5 ? Attack01 : Skill01, 4, 2);
}

// The two spares share one cycle; their entries and their legs set them apart.
constexpr auto IEboss5_2_2fire01 = IEboss5_1_2fire01;

// --- The stages

void bambooGate(Schedule& s) {
  const auto [panda, tiger] = s.preload("Monster/boss_xiaoxiongmao", "Monster/boss_laohuyaotou");
  if (s.due(Level5_1__Boss01fireTimer)) {
    s.music("bgm_boss01_1");
    s.spawn(panda, Framing::Boss);
    s.pauseMonsters();
  }
  // Until the panda is dead the tiger's timer is not even asked.
  if (!s[boss5_1death]) return;
  s.hitStopOn(boss5_1death);
  if (s.due(Level5_1__Boss03fireTimer)) {
    s.music("BGM_n_boss2");
    s.spawn(tiger, Framing::Wide);
    s.pauseMonsters();
  }
  s.hitStopOn(boss5_1_3death);
}

// In the order of the scheduler's kitten slots, whose index is used here too; more slots than
// entries would read past the end.
constexpr BossTimer kKittenTimers[] = {Level5_2__Boss01_Monster01fireTimer, Level5_2__Boss01_Monster02fireTimer,
                                       Level5_2__Boss01_Monster03fireTimer, Level5_2__Boss01_Monster04fireTimer};

void foxfireStreet(Schedule& s) {
  const auto [cat, fox] = s.preload("Monster/boss_huomao", "Monster/boss_yinhujuguai");
  if (s.due(Level5_2__Boss01fireTimer)) {
    s.music("bgm_boss01_1");
    s.spawn(cat, Framing::Wide);
    s.pauseMonsters();
    // Her kittens follow her in.
    warmPicturesOf(loadTemplate("Monster/monster_xiaohuomao"));
  }
  // A reference, so that the kittens stay in the scheduler from one call to the next and can be
  // found when the cat dies.
  auto& kittens = s.scheduler.kittens;
  for (std::size_t i = 0; i < kittens.size(); ++i) {
    if (s.due(kKittenTimers[i]))
      kittens[i] = instantiate(loadTemplate("Monster/monster_xiaohuomao"), s.scheduler.object());
  }
  // The loop above runs even after her death, so a kitten that comes due then is destroyed in the
  // same call.
  if (!s[boss5_2death]) return;
  s.hitStopOn(boss5_2death);
  for (const ObjectRef& kitten : kittens) {
    // A slot is still empty if its kitten has not come yet.
    if (kitten) kitten->destroy();
  }
  if (s.due(Level5_2__Boss03fireTimer)) {
    s.music("BGM_n_boss1");
    s.spawn(fox, Framing::Wide);
    s.pauseMonsters();
  }
  s.hitStopOn(boss5_2_3death);
}

}  // namespace

const BrainScript kRedPandaBrain{{3, "se_fire001"}, IEboss5_1fire01};
const BrainScript kTigerHeadBrain{{4, "se_jiao04"}, IEboss5_1_3fire01, nullptr, tigerHeadMovers};
const BrainScript kFireCatBrain{{2, "se_jq1_3_mao3"}, IEboss5_2fire01};
const BrainScript kSilverFoxBrain{{3.5f, "se_boss_yinhujuguai01", 1}, IEboss5_2_3fire01};
const BrainScript kSpareFlyerBrain{{4}, IEboss5_1_2fire01, always<kSpareFlyerLegs>};
const BrainScript kSpareWalkerBrain{{1.3f}, IEboss5_2_2fire01, always<kSpareWalkerLegs>};

const StageSchedule kSchedule5_1 = bambooGate, kSchedule5_2 = foxfireStreet;

}  // namespace lark
