/*
 * Checks from which sum of upgrades the rival's levels can be chosen, and that winning against him
 * stores the next level.
 */
#include "core/game.h"
#include "core/save_data.h"
#include "frontend/level_select_fixture.h"
#include "playtest/play_stage.h"

namespace lark {
namespace {

TEST(Rival, EachLevelIsOfferedFromItsSumOfUpgrades) {
  for (const int level : {1, 2, 3, 4}) {
    // One short of the threshold and exactly on it: for level 2, sums 5 and 6.
    for (const int sum : {3 * level - 1, 3 * level}) {
      LevelSelect play({{"SAVE_LokiLVSave", level},
                        {"SAVE_HpLevel", sum / 4},
                        {"SAVE_Skill01_level", (sum + 1) / 4},
                        {"SAVE_Skill02_level", (sum + 2) / 4},
                        {"SAVE_Skill04_level", (sum + 3) / 4}});
      EXPECT_EQ(play["Level_LOKI"].isActive(), sum == 3 * level) << "level " << level << ", sum " << sum;
    }
  }
}

TEST(Rival, EachWinOpensHisNextLevel) {
  for (const int level : {1, 2, 3, 4}) {
    TestGame play({.invulnerable = true});
    const StageReport report = playStage(play, {.stage = kRivalStage, .rivalLevel = level});
    EXPECT_EQ(report.result, StageReport::Result::won);
    EXPECT_EQ(SaveData::get(SaveKey::LokiLVSave), level + 1);
  }
}

}  // namespace
}  // namespace lark
