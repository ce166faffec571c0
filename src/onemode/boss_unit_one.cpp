#include "onemode/boss_unit_one.h"

#include <utility>

#include "bosses/brain/schedule.h"
#include "hero/player.h"
#include "onemode/bg_unit_one.h"
#include "onemode/one_select.h"
#include "stage/warm_up.h"

namespace lark {
namespace {

// What a boss's death leads to. She is safe while she chooses a door, except at unguarded ones.
enum class Sequel { NextBackground, Doors, UnguardedDoors };

using enum BossFlag;
using enum Sequel;

struct BossStep {
  const char* name;
  const char* boss;
  float delay;
  const char* music;  // Without any the background's goes on.
  BossFlag death;
  Sequel sequel = NextBackground;
};

// clang-format off
constexpr BossStep kSteps[BossUnit_One::kBosses] = {
    {"Boss01_1",   "Monster/boss_maotouying",     40, nullptr,        boss1_1death},
    {"Boss01_2",   "Monster/boss_daguaimao",      50, "bgm_boss01_2", boss1_2death},
    {"Boss01_3",   "Monster/boss_judamaoyouling", 52, "bgm_boss01_3", boss1_3death,   Doors},
    {"Boss02_1",   "Monster/boss_haodazhutou",    45, nullptr,        boss2_1death},
    {"Boss02_2",   "Monster/boss_nuanlugou",      60, "bgm_boss01_2", boss2_2death},
    {"Boss02_3",   "Monster/boss_boli",           52, "bgm_one04",    boss2_3death,   Doors},
    {"Boss03_1",   "Monster/boss_fengganeyuwang", 52, nullptr,        boss3_1death},
    {"Boss03_2",   "Monster/boss_dayu",           52, "bgm_boss01_2", boss3_2death},
    {"Boss03_3",   "Monster/boss_yazidawang",     52, "bgm_boss01_3", boss3_3death,   Doors},
    {"Boss04_1",   "Monster/boss_ciweidawang",    52, "bgm_boss01_2", boss4_1death},
    {"Boss04_2",   "Monster/boss_niuniu",         52, "bgm_boss01_2", boss4_2death},
    {"Boss04_3",   "Monster/boss_shanyangwang",   52, "bgm_boss01_3", boss4_3death,   Doors},
    {"Boss05_1",   "Monster/boss_xiaoxiongmao",   52, "bgm_boss01_2", boss5_1death},
    {"Boss05_1_2", "Monster/boss_laohuyaotou",    52, "bgm_boss01_2", boss5_1_3death, UnguardedDoors},
    {"Boss05_2",   "Monster/boss_huomao",         52, "bgm_boss01_2", boss5_2death},
    {"Boss05_2_2", "Monster/boss_yinhujuguai",    52, "bgm_boss01_2", boss5_2_3death, Doors},
    {"Boss05_3_1", "Monster/boss_shuxiong",       52, "bgm_boss01_2", boss5_3death},
    {"Boss05_3_2", "Monster/boss_lanlaoshu",      52, "bgm_boss01_2", boss5_3_2death},
};
// clang-format on

// A boss's share of the HP that it has in the story: by background in the opening, and then by the doors taken.
constexpr float kOpeningStrength[] = {0.25f, 1 / 3.f, 0.5f};
constexpr float kStrengthByRound[kRouteCount] = {1 / 1.5f, 1, 1.5f, 1.7f, 2};

// Her clock of invincibility is set back to this, which gives her about 13 s.
constexpr float kClockAtTheDoors = -10;

BGUnit_One& backgrounds() { return *game().bgUnit->bgunit_one; }

float strengthAt(int number, int round) {
  if (number <= std::ssize(kOpeningStrength)) return kOpeningStrength[number - 1];
  return round >= 1 && round <= kRouteCount ? kStrengthByRound[round - 1] : 1;
}

// The last step is the mice's, and the death of either will do.
bool takeDeath(BossFlag flag) {
  BossFlags& deaths = game().bossUnit->bossDeaths;
  const bool blueMouse = flag == boss5_3_2death && std::exchange(deaths[boss5_3_2_2death], false);
  return std::exchange(deaths[flag], false) || blueMouse;
}

}  // namespace

void BossUnit_One::describe(Schema& s) {
  FIELDS(s, BossSave, BossInitTime);
  s.family("bg##start", due_);
  METHODS(s, Init, StartBOSSONE, OpenOneLv);
  for (int number = 1; number <= kBosses; ++number) s.method(kSteps[number - 1].name, &BossUnit_One::runStep, number);
}

void BossUnit_One::Init() {
  due_.fill(true);
  BossInitTime = 0;
  warmedFor_ = 0;
}

// When a step moves the run on, the next one starts in the same frame.
void BossUnit_One::StartBOSSONE() {
  for (int number = 1; number <= kBosses; ++number) {
    if (backgrounds().BgNum == number) runStep(number);
  }
}

void BossUnit_One::runStep(int number) {
  const BossStep& step = kSteps[number - 1];
  if (std::exchange(warmedFor_, number) != number) warmPicturesOf(loadTemplate(step.boss));
  BossInitTime += frameTime();
  if (BossInitTime >= step.delay && std::exchange(due_[number - 1], false)) bringOn(number);
  if (takeDeath(step.death)) moveOnFrom(number);
}

void BossUnit_One::bringOn(int number) {
  const BossStep& step = kSteps[number - 1];
  BossSave = instantiate(loadTemplate(step.boss), game().bossUnit->object());
  BossSave->get<Boss>().body().HP *= strengthAt(number, backgrounds().Round);
  if (number > 1) CameraShake::IScam_atk(Framing::Boss);
  if (step.music) Schedule::music(step.music);
}

void BossUnit_One::moveOnFrom(int number) {
  const bool justFell = game().bossUnit->boss_deathTime;
  game().bossUnit->hitStopIfDue();
  if (justFell) BossInitTime = 0;

  const Sequel sequel = kSteps[number - 1].sequel;
  if (sequel == NextBackground) {
    if (justFell) backgrounds().BgNum = number + 1;
    return;
  }
  if (sequel == Doors) heroine().timer_WUDI = kClockAtTheDoors;
  if (backgrounds().Round == kRouteCount) {
    backgrounds().BgNum = BGUnit_One::kFinalSection;
  } else {
    openingDoors_ = startSequence(OpenOneLv());
  }
}

Sequence BossUnit_One::OpenOneLv() {
  co_await Wait{2};
  routeDoors().OpenOneLv();
}

void BossUnit_One::withdrawDoors() {
  openingDoors_.cancel();
  routeDoors().CloseAll();
}

}  // namespace lark
