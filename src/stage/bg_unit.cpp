/*
 * Directs a stage: while game().TimeStart is set, each frame builds a fresh Timeline and runs the
 * stage's script from its top. What has to last between frames therefore lives in BGUnit, in its
 * timers, slots and flags. InitStart keeps the timers' values and Init restores them, so the first
 * must run before the second. holdStage sets the flag from which onFrame works out BgTimeStart.
 */
#include "stage/bg_unit.h"

#include <utility>

#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "core/widgets.h"
#include "frontend/level_morvane.h"
#include "onemode/bg_unit_one.h"
#include "platform/animation/animator.h"
#include "stage/chapters.h"
#include "stage/warm_up.h"

namespace lark {
namespace {

// The timers that a stage has, and their seconds where the assets give none.
struct TimerRow {
  // At most kMostTimers, the size of steps. The first row, {2, 0.5, 25, 50}, gives stage 1 two
  // steps of 0.5 and 25 seconds and a super monster timer of 50.
  int count;
  float first, others;
  float superMonster = 0;  // 0: the stage has none.
};

// clang-format off
constexpr TimerRow kTimers[kStoryStages] = {
    {2, 0.5, 25, 50},  {3, 0.5, 25},      {3, 0.5, 25, 35},
    {2, 0.5, 0.5, 61}, {3, 0.5, 0.5, 48}, {4, 0.5, 0.5, 55},
    {3, 0.5, 0.5},     {2, 0.5, 0.5},     {4, 0.5, 0.5},
    {3, 0.5, 0.5},     {5, 0.5, 0.5},     {6, 0.5, 0.5, 63},
    {6, 0.5, 0.5},     {5, 0.5, 0.5},     {6, 0.5, 0.5},
    {3, 0.5, 25},      {3, 0.5, 25, 160}, {3, 25, 25, 40},
    {3, 0.5, 25},      {3, 0.5, 25},      {3, 25, 25},
    {3, 0.5, 25, 100}, {3, 0.5, 25},      {6, 25, 25},
};
// clang-format on

constexpr const Chapter* kChapters[] = {&kChapter1, &kChapter2, &kChapter3, &kChapter4,
                                        &kChapter5, &kChapter6, &kChapter7, &kChapter8};

// Stages count from 1, the arrays from 0: stage 5 gives (5 - 1) / 3 = 1 and (5 - 1) % 3 = 1, the
// second script of kChapter2. Null means that the stage has no script.
StageScript scriptOf(int stage) {
  if (isStoryStage(stage)) return (*kChapters[(stage - 1) / 3])[(stage - 1) % 3];
  return stage == kRivalStage ? kRivalScript : nullptr;
}

void forEachTimer(BGUnit& director, void (Countdown::*action)()) {
  for (BGUnit::StageTimers& stage : director.timers) {
    for (Countdown& timer : stage.steps) (timer.*action)();
    (stage.superMonster.*action)();
  }
}

}  // namespace

// The table's values go in at construction, so that a value loaded later through describe replaces
// them.
BGUnit::BGUnit() {
  for (int stage = 1; stage <= kStoryStages; ++stage) {
    const TimerRow& row = kTimers[stage - 1];
    for (int i = 0; i < row.count; ++i) timers[stage].steps[i].left = i == 0 ? row.first : row.others;
    timers[stage].superMonster.left = row.superMonster;
  }
}

void BGUnit::describe(Schema& s) {
  for (int stage = 1; stage <= kStoryStages; ++stage) {
    const TimerRow& row = kTimers[stage - 1];
    for (int i = 0; i < row.count; ++i) {
      timers[stage].steps[i].describeIn(s, stageName("Level", stage) + numbered("__firetime_bg#", i + 1), "bf");
    }
    if (row.superMonster > 0) {
      timers[stage].superMonster.describeIn(s, stageName("Bg", stage) + "SupM01_InitTime", "_bf");
    }
  }
  for (std::size_t i = 0; i < slots_.size(); ++i) s.field(enumName(static_cast<Slot>(i)), slots_[i]);
  bossDeaths.describeIn(s);
  s.family("SupMonsterDead##", superMonsterDead);
  s.family("BgObjSave##", warmPieces);
  s.family("GroupSave##", warmFormations);
  s.family("SkiBgEffect##", skillBackdrops);
  s.family("StartSKiBgEf##", skillBackdropDue);
  FIELDS(s, SupInitBgStop, BgTimeStart, start01, bg3_3BgAniStart1, bg3_3BgAniStart2, startPool, SupMonSave01, bg00,
         bgunit_one, teachStart, teachStartTime, SupreEffect, StartSupreEf);
  METHODS(s, InitStart, Init, DeletAllTest, DeletPool, WaitTime_Trap, WaitStartAni);
}

void BGUnit::onFrame(float /*dt*/) {
  // Worked out before the script runs, so a hold that the script sets shows here only from the
  // next frame on.
  BgTimeStart = !SupInitBgStop;
  showBackdrops();
  if (!game().TimeStart) return;

  if (currentStage() == kRunStage) {
    bgunit_one->StartBGONE();
  } else if (const StageScript script = scriptOf(currentStage())) {
    Timeline timeline(*this, currentStage());
    script(timeline);
  }
}

void BGUnit::showBackdrops() {
  for (std::size_t i = 0; i < skillBackdrops.size(); ++i) {
    // The request is taken down as it is read, so that it spawns one piece and not one in every
    // frame.
    if (std::exchange(skillBackdropDue[i], false)) spawnUnder(skillBackdrops[i], object());
  }
  setShown(SupreEffect, StartSupreEf);
}

void BGUnit::holdStage(bool held) { SupInitBgStop = game().bossUnit->SupInitBgStop = held; }

void BGUnit::InitStart() { forEachTimer(*this, &Countdown::keep); }

void BGUnit::Init() { forEachTimer(*this, &Countdown::restore); }

void BGUnit::DeletAllTest() {
  object().destroyChildren();
  Init();
}

// Raising startPool marks the pool as still to be warmed. warmedTemplates is emptied along with
// the pieces it describes, so that the two stay in step.
void BGUnit::DeletPool() {
  discard(warmPieces);
  discard(warmFormations);
  warmedTemplates = {};
  startPool = true;
}

Sequence BGUnit::WaitTime_Trap(float delay, ObjectRef piece) {
  co_await Wait{delay};
  spawnUnder(piece, object());
}

// state is taken by value because the coroutine may outlive the caller's string while it waits.
Sequence BGUnit::WaitStartAni(ObjectRef piece, float delay, std::string state) {
  co_await Wait{delay};
  Timeline::animate(piece, state);
}

}  // namespace lark
