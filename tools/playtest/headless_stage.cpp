/*
 * Takes the headless game through its menus by calling the game's own handlers, with a made-up
 * save in place of the earlier play. `startStage` goes to the title, sets the difficulty, writes
 * the progress, then chooses the stage and confirms its start panel.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/game.h"
#include "core/save_data.h"
#include "frontend/level_morvane.h"
#include "frontend/login.h"
#include "hero/player.h"
#include "playtest/headless_game.h"

namespace lark {
namespace {

constexpr double kLongestAdvice = 10;
// With this many stages won, every upgrade is at its top.
constexpr int kStagesToFullStrength = 15;
constexpr int kStagesPerRivalLevel = 4;

// Stage 5 counts as 4 stages won. A rival of level 2 counts as 8, up to the length of the story,
// and any other stage as none.
int stagesWonBefore(int stage, int rivalLevel) {
  if (stage == kRivalStage) return std::min(rivalLevel * kStagesPerRivalLevel, kStoryStages);
  return isStoryStage(stage) ? stage - 1 : 0;
}

void saveProgress(int stagesWon) {
  game().LvNum(stagesWon);
  SaveData::set(SaveKey::FirstStartNum, game().FirstStartNum = 1);
  if (stagesWon > 0) SaveData::set(SaveKey::FirstTeachNum, game().FirstTeachNum = 1);

  for (int stage = 1; stage <= kStoryStages; ++stage) {
    levels().clearCodes[stage] = stage <= stagesWon ? levels().WinSaveLes(0) : kNeverWon;
  }
  for (int i = 0; i < kUpgradeCount; ++i) {
    const auto upgrade = static_cast<Upgrade>(i);
    // Multiplied before dividing, since this is integer arithmetic: with 5 stages won, an upgrade
    // whose top level is 10 gets 10 * 5 / 15 = 3.
    heroine().levels[upgrade] =
        topLevelOf(upgrade) * std::min(stagesWon, kStagesToFullStrength) / kStagesToFullStrength;
    heroine().levels.store(upgrade);
  }
  levels().SaveLes();
}

}  // namespace

void HeadlessGame::reachTitle() {
  // Running out of time is no error here: the next line leaves whatever screen is showing.
  waitUntil([] { return game().status != Game::GAME_STATUS::Advice; }, kLongestAdvice);
  if (game().status != Game::GAME_STATUS::Ready) game().GotoLogin();
  frame();
  const ObjectRef chooser = Login::_login->languageChooser;
  if (chooser && chooser->isActive()) press("Return");
}

void HeadlessGame::startStage(int stage, std::optional<Difficulty> difficulty, int rivalLevel) {
  if (!isStage(stage)) throw UsageError(fmt::format("there is no stage {}", stage));
  reachTitle();
  Login::_login->DL(static_cast<int>(difficulty.value_or(isChosen(game().DL) ? game().DL : Difficulty::Normal)));
  saveProgress(stagesWonBefore(stage, rivalLevel));
  if (stage == kRivalStage) {
    SaveData::set(SaveKey::LokiLVSave, game().LokiLVSave = game().LokiLV = rivalLevel);
    // The level below the chosen one is stored as the last beaten.
    SaveData::set(SaveKey::LokiDeadLV, game().LokiDeadLV = rivalLevel - 1);
  }

  const bool run = stage == kRunStage;
  if (run) {
    game().TouchStartButton_LevelOne();
  } else {
    game().ChapterNumIng = isStoryStage(stage) && stage > kFirstEndingStage ? 2 : 1;
    game().StartInGame();
    if (isStoryStage(stage)) game().PageNum = pageOfStage(stage);
  }
  levels().choose(stage);
  run ? game().OpenLvStartPanel_One() : game().OpenLvStartPanel();
  // Gives the opened panel one frame before it is confirmed.
  frame();
  run ? game().LvStartYes_One() : game().LvStartYes();
}

}  // namespace lark
