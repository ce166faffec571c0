/*
 * Fills every saved value with the same odd number and then plays through the menus and a first
 * battle. The values include negatives, fractions and numbers far beyond an int, and whatever is
 * read from them must still give a game that can be played and won.
 */
#include <fmt/core.h>

#include <climits>

#include "bosses/body/enemy_boss.h"
#include "core/game.h"
#include "core/save_data.h"
#include "frontend/level_select_fixture.h"
#include "hero/player.h"

namespace lark {
namespace {

using Status = Game::GAME_STATUS;

// Every saved value is `value`.
std::map<std::string, double> saveFullOf(double value) {
  std::map<std::string, double> stored;
  // Relies on the keys being numbered from 0 without a gap, as the first number without a name
  // ends the loop.
  for (int key = 0; !enumName(static_cast<SaveKey>(key)).empty(); ++key) {
    stored[SaveDataDefine::GetPropertyName(static_cast<SaveKey>(key))] = value;
  }
  return stored;
}

void visitTheMenus(LevelSelect& play) {
  for (const char* button : {"Level_SET", "SetPlane/music/more", "SetPlane/effects/less"}) play.choose(button);
  play.press("Escape");
  play.choose("Level_To_LevelUp");
  EXPECT_EQ(game().status, Status::LevelUp);
  for (const std::string ware : {"hp", "sp", "petals", "leaves", "dew", "melee", "lark", "whirl", "bloom", "pets"}) {
    play.choose("ware_" + ware);
    // Some pages offer nothing to buy with the level or score at hand, so the purchase is made
    // only where its button shows.
    if (const std::string buy = "page_" + ware + "/buy"; play[buy].isActive()) play.choose(buy);
    play.choose("LvUpSure/close");
  }
  play.choose("LevelUp_To_Level");
}

void fightAndWin(LevelSelect& play) {
  play.startFirstStage();
  ASSERT_EQ(game().status, Status::InGame);
  EXPECT_GT(heroine().HP, 0);

  const float x = heroine().object().position().x;
  play.hold("D");
  play.wait(0.2);
  play.release("D");
  // Limits on both sides: a broken speed would show either as standing still or as shooting across
  // the stage.
  EXPECT_THAT(heroine().object().position().x - x, testing::AllOf(testing::Gt(0.1), testing::Lt(2)));

  for (const char* key : {"J", "K", "H", "U", "I", "Q"}) {
    // Refilled before each key, so that a skill used earlier cannot leave the next without points.
    heroine().SkillPoint = 100;
    play.hold(key);
    play.wait(1);
    play.release(key);
  }
  game().OnPlayerScore(1);
  reportStageWon(1);
  play.wait(2);
  EXPECT_EQ(game().status, Status::Win);
  EXPECT_GE(SaveData::get(SaveKey::level_open_Num), 1);
  EXPECT_GE(SaveData::get(SaveKey::score_Weapon), 0);
}

TEST(OddSave, WithValuesOutOfRangeStillGivesMenusAndABattle) {
  for (const double value : std::initializer_list<double>{-1, INT_MIN, 5, 9, 1000, INT_MAX, 0.5, 1e30, -1e300}) {
    SCOPED_TRACE(value);
    LevelSelect play(saveFullOf(value));
    visitTheMenus(play);
    fightAndWin(play);
  }
}

}  // namespace
}  // namespace lark
