/*
 * Spawns monsters from a coroutine that counts once a frame. `Begin` starts it for the current
 * stage, its first run warms the templates into `templates_`, and from then on a timer that runs
 * out spawns from its slot there. Story stages count down `intervals`, which `InitStart` keeps and
 * `Init` restores; the rival's stage counts up on two clocks that neither of them touches. A slot
 * number ties together a kind's path, its timer and its template.
 */
#include "stage/unit_manager.h"

#include <algorithm>
#include <utility>

#include "core/game.h"
#include "frontend/level_morvane.h"
#include "platform/assets/asset_library.h"
#include "platform/assets/templates.h"
#include "stage/warm_up.h"

namespace lark {
namespace {

using Path = std::string_view;

constexpr Path kFuzzball = "Monster/monster_maotuan";
constexpr Path kOfficeOwl = "Monster/monster_shangbanzumaotouying";
constexpr Path kTeaOwl = "Monster/monster_paochamaotouying";
constexpr Path kPigBalloon = "Monster/monster_zhutouqiqiu";
constexpr Path kPigGunner = "Monster/monster_zhutouqiangshou";
constexpr Path kDriftingDog = "Monster/monster_piaogou";
constexpr Path kFlyingDog = "Monster/monster_feitiangou";
constexpr Path kDuckling = "Monster/monster_yabaobao";
constexpr Path kFrog = "Monster/monster_qingwa";
constexpr Path kCrocodile = "Monster/monster_dazuibaeyu(2)";
constexpr Path kMosquitoAndFrog = "Monster/combi_WenziAndQingwa";
constexpr Path kWildDuck = "Monster/monster_yeya";
constexpr Path kSheep = "Monster/monster_maotuanmianyang";
constexpr Path kBull = "Monster/monster_fengniu";
constexpr Path kDragonfly = "Monster/monster_qingting";
constexpr Path kMosquito = "Monster/monster_wenzi";
constexpr Path kFireFuzzball = "Monster/monster_huomaotuan";
constexpr Path kFatDuck = "Monster/monster_pangya";
constexpr Path kToyPig = "Monster/monster_wanjuzhu";
constexpr Path kSquirrel = "Monster/monster_feishu";
constexpr Path kBlueRabbit = "Monster/monster_lantuzi";
constexpr Path kRedRabbit = "Monster/monster_hongtuzi";
constexpr Path kGas = "Monster/monster_meiqi";
constexpr Path kMole = "Monster/monster_yanshu";
constexpr Path kEel = "Monster/monster_dianman";

// The row is the stage number less one. A path that appears twice in a row is two kinds, each with
// its own countdown: 1-1 has two slots of the same owl, which come at different times.
constexpr std::array<Path, UnitManager::kMostKinds> kKinds[kStoryStages] = {
    {kFuzzball, kOfficeOwl, kOfficeOwl},  // 1-1
    {kFuzzball, kOfficeOwl, kOfficeOwl},
    {kFuzzball, kOfficeOwl, kTeaOwl},
    {kPigBalloon, kPigBalloon, kDriftingDog},  // 2-1
    {kPigBalloon, kPigGunner, kFlyingDog},
    {kPigBalloon, kFlyingDog, kPigGunner},
    {kDuckling, kFrog, kCrocodile},  // 3-1
    {kDuckling, kMosquitoAndFrog, kWildDuck},
    {kCrocodile, kMosquitoAndFrog, kWildDuck},
    {kSheep, kBull, kDragonfly},  // 4-1
    {kDragonfly, kMosquito, kMosquito},
    {kDragonfly, kMosquito, kMosquito},
    {kFireFuzzball, kFatDuck, kFireFuzzball, kFireFuzzball, kFireFuzzball, kFireFuzzball},  // 5-1
    {kMosquito, kMosquito, kMosquito, kMosquito, kMosquito, kMosquito},
    {kToyPig, kMosquito, kMosquito, kMosquito, kMosquito, kMosquito},
    {kSquirrel, kBlueRabbit, kGas},  // 6-1
    {kMole, kRedRabbit, kBlueRabbit},
    {kFuzzball, kOfficeOwl, kOfficeOwl},
    {kFuzzball, kOfficeOwl, kOfficeOwl},  // 7-1
    {kFuzzball, kOfficeOwl, kOfficeOwl},
    {kFuzzball, kOfficeOwl, kEel},
    {kFuzzball, kOfficeOwl, kOfficeOwl},  // 8-1
    {kFuzzball, kOfficeOwl, kOfficeOwl},
    {kFuzzball, kOfficeOwl, kOfficeOwl},
};

// Rows are filled from the front, so the count is also the end of the slots in use. A row that
// names three paths leaves three entries empty, which gives 6 - 3 = 3.
int kindCount(int stage) { return UnitManager::kMostKinds - std::ranges::count(kKinds[stage - 1], Path()); }

// A row's place in the table is its slot.
struct RivalKind {
  int level;
  Path path;
  int clock;
  float period;
};

// Within a level no two rows may share a clock, because each row adds the frame's time to its
// clock and zeroes it on a spawn. Level 3 therefore has its mosquito on clock 0 and its gunner on
// clock 1.
constexpr RivalKind kRivalKinds[UnitManager::kMostKinds] = {
    {1, kFuzzball, 0, 4},    {2, kDriftingDog, 0, 6},    {3, kMosquito, 0, 4.4},
    {3, kPigGunner, 1, 6.3}, {4, kFireFuzzball, 0, 3.8}, {4, kFatDuck, 1, 7},
};

void forEachCountdown(UnitManager& spawner, void (Countdown::*action)()) {
  for (UnitManager::StageIntervals& stage : spawner.intervals) {
    (stage.delay.*action)();
    for (Countdown& kind : stage.kinds) (kind.*action)();
  }
}

}  // namespace

UnitManager::UnitManager() {
  for (int stage = 1; stage <= kFirstEndingStage; ++stage) intervals[stage].kinds.fill({0.5f});
  // These follow the fill, which would overwrite them. By default the three kinds of 1-1 first
  // come 0.5, 1.6 and 4.6 s after the stage's delay.
  intervals[1].kinds[1].left = 1.6f;
  intervals[1].kinds[2].left = 4.6f;
}

void UnitManager::describe(Schema& s) {
  for (int stage = 1; stage <= kStoryStages; ++stage) {
    // Stage 6 gives (6 - 1) / 3 + 1 = 2 and (6 - 1) % 3 + 1 = 3 for the two places in the name.
    const std::string delayName = numbered(numbered("Lv#time_#", (stage - 1) / 3 + 1), (stage - 1) % 3 + 1);
    intervals[stage].delay.describeIn(s, delayName, "BF");
    for (int slot = 0; slot < kindCount(stage); ++slot) {
      intervals[stage].kinds[slot].describeIn(s, stageName("speed", stage) + numbered("_##", slot + 1), "BF");
    }
  }
  s.family("EHMonsterTime##", rivalClocks);
  s.family("MonsterSave##", warmMonsters_);
  FIELDS(s, Lv101time, startPool);
  METHODS(s, InitStart, Init, Begin, Stop, DeletAllTest, DeletPool);
}

// Only the time left is written, so the usual interval returns after the next spawn. A kind
// outside 1 to 6 makes `at` throw.
void UnitManager::setCountdown(int kind, float seconds) { intervals[currentStage()].kinds.at(kind - 1).left = seconds; }

void UnitManager::InitStart() { forEachCountdown(*this, &Countdown::keep); }

void UnitManager::Init() { forEachCountdown(*this, &Countdown::restore); }

void UnitManager::Begin() {
  // Two routines at once would both count the same timers down.
  Stop();
  routine_ = startSequence(GenerateEnemy());
}

void UnitManager::DeletPool() {
  discard(warmMonsters_);
  templates_ = {};
  // The templates were just dropped and are loaded only while warming. Without this flag the next
  // run would skip that and spawn nothing.
  startPool = true;
}

// The single-level run brings all its monsters itself.
Sequence UnitManager::GenerateEnemy() {
  if (isStoryStage(currentStage())) {
    co_await runStoryStage(currentStage());
  } else if (currentStage() == kRivalStage) {
    co_await runRivalStage(game().LokiLV);
  }
}

Sequence UnitManager::runStoryStage(int stage) {
  auto& kinds = intervals[stage].kinds;
  if (std::exchange(startPool, false)) {
    for (int slot = 0; slot < kindCount(stage); ++slot) {
      // A kind at 0 is left without a template. Its countdown then runs out in every frame, but
      // `spawnKind` finds the slot empty and does nothing.
      if (kinds[slot].left != 0) warmKind(slot, kKinds[stage - 1][slot]);
    }
  }
  // The first pass waits out the stage's delay and later ones take a frame each. As `delay` is a
  // reference, the stored countdown goes to 0 as well, so another `Begin` without `Init` starts at
  // once.
  for (float& delay = intervals[stage].delay.left;; delay = 0) {
    co_await Wait{delay};
    for (int slot = 0; slot < kindCount(stage); ++slot) {
      if ((kinds[slot].left -= frameTime()) > 0) continue;
      spawnKind(slot);
      // The next interval is counted in full from here, whatever the last one overran by and
      // whatever `setCountdown` had made of it.
      kinds[slot].restore();
    }
  }
}

Sequence UnitManager::runRivalStage(int level) {
  if (std::exchange(startPool, false)) {
    for (int slot = 0; slot < kMostKinds; ++slot) {
      if (kRivalKinds[slot].level == level) warmKind(slot, kRivalKinds[slot].path);
    }
  }
  for (;; Lv101time = 0) {
    co_await Wait{Lv101time};
    for (int slot = 0; slot < kMostKinds; ++slot) {
      const RivalKind& kind = kRivalKinds[slot];
      // The level is tested first so that rows of other levels leave the shared clocks alone. At
      // level 4 only the rows with periods 3.8 and 7 add to them.
      if (kind.level != level || (rivalClocks[kind.clock] += frameTime()) < kind.period) continue;
      spawnKind(slot);
      rivalClocks[kind.clock] = 0;
    }
  }
}

// A missing template costs the stage that kind alone.
void UnitManager::warmKind(int slot, std::string_view path) {
  if (!assets().has(std::string(path))) return logLine("no monster at " + std::string(path));
  templates_[slot] = loadTemplate(path);
  warmMonsters_[slot] = warmUp(templates_[slot], object());
}

void UnitManager::spawnKind(int slot) {
  // The slot is empty if its path had no template or its kind started at 0.
  if (templates_[slot]) spawnUnder(templates_[slot], object());
}

}  // namespace lark
