/*
 * Checks what a save keeps and how it is read back: over a restart, after a run, with values
 * missing and after deletion. Some tests hand the game its stored values directly; the others use
 * a file in a scratch folder and read it again. The last goes through the code that records on
 * which difficulties a stage has been won.
 */
#include <fstream>
#include <iterator>

#include "core/game.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "frontend/level_morvane.h"
#include "frontend/login.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/button.h"
#include "scratch_folder.h"
#include "test_game.h"

namespace lark {
namespace {

TEST(Progress, VolumesAreKeptOnlyOnceTheOpeningHasBeenSeen) {
  // The same stored 30 gives a volume of 0.3 in one case and is passed over for full volume in the
  // other.
  for (const auto& [openingSeen, volume] : {std::pair{1, 0.3f}, std::pair{0, 1.0f}}) {
    TestGame play({.stored = {{"SAVE_FirstStartNum", openingSeen}, {"SAVE_MusicNum", 30}}});
    EXPECT_FLOAT_EQ(Sound::_instance->audiosource->volume, volume);
  }
}

TEST(Progress, SurvivesARestart) {
  const ScratchFolder folder;
  const HeadlessOptions options{.saveFile = folder.path() + "/save.json"};
  {
    TestGame play(options);
    play.startStage(5, Difficulty::Hard);
    game().BtnTouchGudingOnOff();
    game().score_Weapon = 31;
    game().level_open_Num = 5;
    heroine().mainWeapon(Weapon::Bullet02).attribute = 4;
    // Setting the flag stands in for beating the boss; the short wait lets the game record the win
    // before the block ends and closes it.
    game().BOSSDEAD_Win = true;
    play.wait(0.1);
  }
  TestGame play(options);
  play.reachTitle();
  Login::_login->StartInGame();
  play.frame();
  EXPECT_EQ(game().DL, Difficulty::Hard);
  EXPECT_EQ(game().TouchGuding, 1);
  EXPECT_EQ(game().score_Weapon, 31);
  // Index 4 belongs to stage 5. A first win on Hard turns the empty code into 112.
  EXPECT_EQ(levels().clearCodes[4], 112);
  EXPECT_EQ(heroine().mainWeapon(Weapon::Bullet02).attribute, 4);
  EXPECT_TRUE(game().stageButtons[6]->interactable);
  EXPECT_FALSE(game().stageButtons[7]->interactable);
}

TEST(Progress, TheStoryAfterARunPlaysByItsOwnRulesAndUpgrades) {
  TestGame play;
  play.startStage(kRunStage);
  SaveData::set(SaveKey::HpLevel, 3);
  game().GotoLogin();
  Login::_login->StartInGame();
  levels().choose(1);
  game().StartGame();
  // A run is played with a single life, so 3 shows that the story's own rules are back.
  EXPECT_EQ(heroine().Life, 3);
  EXPECT_EQ(heroine().HP, 5);
}

TEST(Progress, MissingValuesReadAsANewGames) {
  // Two ways into the game, through the level select's start and the title's. Both must fill in
  // the same values when the save holds nothing but the opening's flag.
  for (const auto enter : {&Game::TouchStartButton_LevelOne, &Game::StartInGame}) {
    TestGame play({.stored = {{"SAVE_FirstStartNum", 1}}});
    play.reachTitle();
    (game().*enter)();
    game().StartGame();
    EXPECT_FLOAT_EQ(heroine().speed, 0.06f);
    EXPECT_EQ(hud().Bullet01Num, Weapon::Bullet01);
    EXPECT_EQ(hud().Bullet02Num, Weapon::Melee);
    EXPECT_EQ(hud().Skill01Num, Skill::Skill01);
    EXPECT_EQ(hud().Skill02Num, Skill::Skill02);
  }
}

TEST(Progress, DeletingTheSaveClearsTheFileAndWhatIsInMemory) {
  const ScratchFolder folder;
  const std::string file = folder.path() + "/save.json";
  TestGame play({.saveFile = file});
  // Gives the save some progress, so that there is something for the deletion to clear.
  play.startStage(20);
  play.reachTitle();
  game().DeletSave();
  play.frame();

  const std::string onDisk(std::istreambuf_iterator<char>(std::ifstream(file).rdbuf()), {});
  // The file is written anew and not just emptied: that the opening was seen is kept, while the
  // stages are gone.
  EXPECT_THAT(onDisk, testing::HasSubstr("SAVE_FirstStartNum"));
  EXPECT_THAT(onDisk, testing::Not(testing::HasSubstr("SAVE_level_open_Num")));
  EXPECT_EQ(game().level_open_Num, 0);
  EXPECT_EQ(game().LevelButtonAniIsOpenNum, 0);
  EXPECT_EQ(heroine().levels[Upgrade::Hp], 0);
  EXPECT_FALSE(game().stageButtons[2]->interactable);
  Login::_login->StartInGame();
  // With no difficulty saved any more, starting has to ask for one again.
  EXPECT_TRUE(Login::_login->P_DifficultySelection->isActive());
}

TEST(Progress, AWinSetsTheDigitOfItsDifficulty) {
  struct Case {
    LevelClearCode before, easy, normal, hard;
  };
  TestGame play;
  // The digits stand for Easy, Normal and Hard from the left, 1 for not won and 2 for won. So 211
  // won on Hard becomes 212, and a digit that is already 2 stays. A code of 0 counts as 111, while
  // 113 has a digit that is neither and gives 0.
  for (const Case& c : {Case{0, 211, 121, 112}, Case{111, 211, 121, 112}, Case{122, 222, 122, 122},
                        Case{211, 211, 221, 212}, Case{113, 0, 0, 0}}) {
    const auto afterWinOn = [&](Difficulty difficulty) {
      game().DL = difficulty;
      return levels().WinSaveLes(c.before);
    };
    EXPECT_EQ(afterWinOn(Difficulty::Easy), c.easy) << c.before;
    EXPECT_EQ(afterWinOn(Difficulty::Normal), c.normal) << c.before;
    EXPECT_EQ(afterWinOn(Difficulty::Hard), c.hard) << c.before;
    EXPECT_EQ(afterWinOn(Difficulty::Unchosen), 0) << c.before;
  }
}

}  // namespace
}  // namespace lark
