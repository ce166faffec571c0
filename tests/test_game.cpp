/*
 * Starts the stage as usual and only then stops what it set going, with the timers of a story
 * stage pushed out to 1e9.
 */
#include "test_game.h"

#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "onemode/bg_unit_one.h"
#include "stage/bg_unit.h"
#include "stage/group_unit.h"
#include "stage/unit_manager.h"

namespace lark {

void TestGame::startEmptyStage(int stage, std::optional<Difficulty> difficulty) {
  constexpr float kNever = 1e9;
  startStage(stage, difficulty);
  game().FirstTeachNum = 1;
  game().unitManager->Stop();
  game().groupUnit->Stop();
  game().bossUnit->setEnabled(false);
  game().bgUnit->bgunit_one->start = false;
  // Other stages leave here, before `timers` is indexed by the stage.
  if (!isStoryStage(stage)) return;
  BGUnit::StageTimers& timers = game().bgUnit->timers[stage];
  timers.steps.fill({kNever});
  timers.superMonster.left = kNever;
}

}  // namespace lark
