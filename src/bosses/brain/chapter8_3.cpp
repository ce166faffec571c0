// When the bosses of Tiger's Feast come, and how they fight; Ming is in ming.cpp. None of them goes easier on Easy.

#include "bosses/body/ming.h"
#include "bosses/brain/schedule.h"
#include "bosses/brain/tiger_head.h"

namespace lark {
namespace {

using enum BossAction;
using enum BossFlag;
using enum BossTimer;

// The seconds that a boss takes over each of its four moves.
struct Pace {
  double attack01, attack02, skill01, skill02;
};

Wait attackOrSkill(Boss& b, Pace pace) {
  const int r = b.draw();
  if (r <= 2) return b.act(Attack01, pace.attack01);
  if (r <= 5) return b.act(Attack02, pace.attack02);
  return r <= 7 ? b.act(Skill01, pace.skill01) : b.act(Skill02, pace.skill02);
}

// --- The demon bell

constexpr PatrolLeg kBellLegs[] = {{1, {0, 0.5}, 4, 2}, {2, {-4.5, 0.5}, 5, 3}, {3, {-2, 0.5}, 4, 1}};

Sequence IEboss8_3fire01(Boss& b) {
  co_await b.act(Idle, 1);
  co_await attackOrSkill(b, {1, 2, 2, 2});
}

// --- The demon elephant

constexpr PatrolLeg kElephantLegs[] = {{1, {0, 0.5}, 4, 2}, {2, {0, -0.5}, 5, 3}, {3, {0, -1.5}, 4, 1}};

Sequence IEboss8_3_2fire01(Boss& b) {
  co_await b.act(Idle, 1);
  co_await attackOrSkill(b, {1, 2, 3, 2});
}

// --- The golden rooster

Sequence IEboss8_3_3fire01(Boss& b) {
  if (b.startwait) b.soundAfter(0.1f, "se_boss_laoshu01");
  co_await b.startWait(2.5);
  co_await attackOrSkill(b, {1.5, 1.5, 3, 2});
}

// --- The tiger chef

Sequence IEboss8_3_4fire01(Boss& b) {
  constexpr BossAction kMenu[] = {Attack01, Attack02, Attack03, Attack04, Skill01};
  co_await b.act(Idle, 1);
  co_await b.act(kMenu[b.draw() / 2], 2);
}

// --- The tiger demon's head

constexpr float kHeadHurt = 0.5f;

Sequence bringOutMing(Boss& b) {
  b.body().UiEffect->hide();
  co_await b.moveFor(b.To000, 2);
  b.startwait3 = false;
  Laohuyaotou_MingInit(b.body());
  b.body().UiEffect->show();
  co_await Wait{4};
}

Sequence IEboss8_3_5_2fire01(Boss& b) {
  co_await b.startWait(2);
  const int r = b.draw();
  if (b.health() < kHeadHurt && std::exchange(b.startwait2, false)) co_await bringOutMing(b);
  co_await tigerHeadRound(b, r);
}

void palaceHeadMovers(Boss& b) {
  if (b.health() == 0) return;
  if (b.health() < kHeadHurt && std::exchange(b.bossCanot_hp, false)) b.body().UiEffect->hide();
  // With Ming on top it goes through the same rounds, but stays at home.
  if (b.startwait3) tigerHeadMovers(b);
}

// --- The stage

// The fur balls keep coming, for the skill points.
void bringOn(Schedule& s, ObjectRef boss) {
  s.spawn(boss, Framing::Wide);
  s.monsters({7, kPaused, kPaused});
}

// Only the last death has its slow motion.
void tigersFeast(Schedule& s) {
  const auto [bell, elephant, rooster, chef, head, ming] =
      s.preload("Monster/boss_mozhong", "Monster/boss_moxiang", "Monster/boss_jinji", "Monster/boss_huyaochushi",
                "Monster/boss_laohuyaotou(8_3)", "Monster/boss_ming");
  if (s.due(Level8_3__Boss01fireTimer, {"bgm_boss01_1", 7})) bringOn(s, bell);
  if (!s[boss8_3death]) return;

  if (s.due(Level8_3_2__Boss01fireTimer)) spawnUnder(elephant, s.scheduler.object());
  if (!s[boss8_3_2death]) return;

  if (s.due(Level8_3_3__Boss01fireTimer, {"bgm_boss01_2", 7, 1})) bringOn(s, rooster);
  if (!s[boss8_3_3death]) return;

  if (s.due(Level8_3_4__Boss01fireTimer, {"bgm_boss01_3", 7, 2})) {
    s.music("bgm_boss01_3");
    bringOn(s, chef);
  }
  if (!s[boss8_3_4death]) return;

  if (s.due(Level8_3_5__Boss01fireTimer)) {
    s.scheduler.SaveBoss01 = s.spawn(head, Framing::Wide);
    s.pauseMonsters();
  }
  if (!s[boss8_3_5death]) return;

  s.endPartner(s.scheduler.SaveBoss01);
  s.hitStopOn(boss8_3_5death);
}

}  // namespace

const BrainScript kBellBrain{{1.8f, "se_mozhong_01"}, IEboss8_3fire01, always<kBellLegs>};
const BrainScript kElephantBrain{{1.8f, "se_jiao04"}, IEboss8_3_2fire01, always<kElephantLegs>};
const BrainScript kRoosterBrain{{1.8f, "se_boss_jinji01", 0.3f, 1.75f}, IEboss8_3_3fire01};
const BrainScript kChefBrain{{1.8f, "se_boss_huyaochushi01", 0.3f}, IEboss8_3_4fire01};
const BrainScript kPalaceTigerHeadBrain{
    {1.8f, "se_boss_laohuyaotou_atk01"}, IEboss8_3_5_2fire01, nullptr, palaceHeadMovers};

const StageSchedule kSchedule8_3 = tigersFeast;

}  // namespace lark
