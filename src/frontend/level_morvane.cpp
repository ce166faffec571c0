/*
 * Holds the chosen stage and the win code of each story stage. A choice waits in levelID until
 * startgame, run in each frame, moves it to UnitNum, where currentStage reads it. SaveLes and
 * loadLes copy the codes to and from SaveData. WinSaveLes only computes a code, so its caller must
 * store the result.
 */
#include "frontend/level_morvane.h"

#include <algorithm>

#include "core/game.h"
#include "core/save_data.h"
#include "platform/script.h"
#include "stage/group_unit.h"

namespace lark {

namespace {

constexpr LevelClearCode kValidCodes[] = {111, 112, 121, 122, 211, 212, 221, 222};
constexpr int kDigitValues[kDifficultyCount] = {100, 10, 1};

bool isValid(LevelClearCode code) { return std::ranges::count(kValidCodes, code) > 0; }

// Relies on the save keys being consecutive from Le01 on: stage 3 is Le01 + 2.
SaveKey keyOf(int stage) { return static_cast<SaveKey>(static_cast<int>(SaveKey::Le01) + stage - 1); }

}  // namespace

bool isWonOn(LevelClearCode code, Difficulty difficulty) {
  // Dividing by 100, 10 or 1 brings the wanted digit last: for 121 on Normal, 121 / 10 = 12 and 12
  // % 10 = 2, so it is won.
  return isValid(code) && isChosen(difficulty) && code / kDigitValues[rowOf(difficulty)] % 10 == 2;
}

void LevelMorvane::describe(Schema& s) {
  FIELDS(s, levelID, UnitNum);
  s.family("Le##", clearCodes);
  METHODS(s, startgame, FirstIngame, SaveLes, loadLes, WinSaveLes);
  for (int stage = 1; stage <= kStoryStages; ++stage) {
    s.method(stageName("IsLevelID", stage), &LevelMorvane::choose, stage);
  }
  s.method("IsLevelIDEnemyHero_Loki", &LevelMorvane::choose, kRivalStage);
  s.method("IsLevelIDOne", &LevelMorvane::choose, kRunStage);
}

void LevelMorvane::choose(int stage) { levelID = game().groupUnit->GroupID = stage; }

void LevelMorvane::startgame() {
  // Without a valid choice UnitNum keeps the last stage, which is why this can run in each frame.
  if (!isStage(levelID)) return;
  UnitNum = levelID;
  levelID = 0;
}

void LevelMorvane::FirstIngame() {
  std::ranges::fill(clearCodes, kNeverWon);
  SaveLes();
}

void LevelMorvane::SaveLes() {
  for (int stage = 1; stage <= kStoryStages; ++stage) SaveData::set(keyOf(stage), clearCodes[stage]);
  SaveData::Save();
}

void LevelMorvane::loadLes() {
  for (int stage = 1; stage <= kStoryStages; ++stage) clearCodes[stage] = SaveData::get(keyOf(stage));
}

LevelClearCode LevelMorvane::WinSaveLes(LevelClearCode code) const {
  const Difficulty difficulty = game().DL;
  if (code == kNeverWon && difficulty == Difficulty::Easy) logLine("储存211");
  if (code == 0) code = kNeverWon;  // It was never saved.
  if (!isValid(code) || !isChosen(difficulty)) return 0;
  // The addition turns a 1 into a 2, so 112 won on Easy becomes 212. A digit that is already 2
  // must stay, as 312 would not be valid.
  return isWonOn(code, difficulty) ? code : code + kDigitValues[rowOf(difficulty)];
}

}  // namespace lark
