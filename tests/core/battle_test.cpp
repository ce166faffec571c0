/*
 * Follows a battle through its states: loading, pause, game over, clear, ending and logout. Most
 * tests start from a fixture whose loading panels are gone and bring about a defeat or a win by
 * setting the game's own flags, so no boss has to be fought. They then check panels, clock scale
 * and save data at moments on either side of each delayed step. Many of them guard against a step
 * that was put off and still fires after the player has moved on.
 */
#include "core/game.h"
#include "core/save_data.h"
#include "frontend/interface_status.h"
#include "frontend/level_morvane.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "platform/input/input.h"
#include "platform/system/bridge.h"
#include "platform/ui/button.h"
#include "platform/ui/focus.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "stage/bg_unit.h"
#include "test_game.h"

namespace lark {
namespace {

using Status = Game::GAME_STATUS;
using enum Difficulty;

constexpr double kLoadingSeconds = 3.3;

// A battle whose loading panels have just gone.
struct Battle : TestGame {
  explicit Battle(int stage = 2, Difficulty difficulty = Normal) {
    startStage(stage, difficulty);
    wait(kLoadingSeconds);
  }
};

void loseLastLife() {
  // Sets the count to zero and raises the event directly, so the game reacts to a last fall
  // without a call of Die.
  heroine().Life = 0;
  heroine().OnDeath.raise();
}

void defeatFinalBoss() {
  // The win flag alone would leave the progress where it was, so both level numbers are raised to
  // the current stage as well.
  game().BOSSDEAD_Win = true;
  game().LevelButtonOpenAniNum = game().level_open_Num = currentStage();
}

TEST(BattleStart, GivesTheLivesAndHpOfItsStageAndDifficulty) {
  struct Case {
    int stage;
    Difficulty difficulty;
    int lives;
    float hp;
  };
  // One game serves all cases, so each start must also replace the lives and HP left by the case
  // before it.
  TestGame play;
  for (const Case& c : {Case{1, Easy, 6, 2}, Case{1, Hard, 3, 2}, Case{16, Normal, 3, 6}, Case{kRivalStage, Easy, 1, 3},
                        Case{kRunStage, Easy, 1, 2}}) {
    SCOPED_TRACE(c.stage);
    play.startStage(c.stage, c.difficulty);
    EXPECT_EQ(currentStage(), c.stage);
    EXPECT_EQ(heroine().Life, c.lives);
    EXPECT_EQ(heroine().HP, c.hp);
  }
}

TEST(BattleStart, GoesThroughLoadingAndReadyAndIgnoresKeysWhileLoading) {
  TestGame play;
  play.reachTitle();
  // Set beforehand, so that the check after the start can tell a reset from a flag that was never
  // set.
  game().bgUnit->bossDeaths[BossFlag::boss8_3_5death] = true;
  play.startStage(1);
  EXPECT_FALSE(game().bgUnit->bossDeaths[BossFlag::boss8_3_5death]);
  EXPECT_TRUE(game().PanelLoading->isActive());

  play.wait(1.5);
  EXPECT_EQ(game().status, Status::InGame);
  EXPECT_FALSE(game().PanelLevel->isActive());
  // The status is already InGame here, so it is the loading, not the status, that must keep Escape
  // from pausing.
  play.press("Escape");
  EXPECT_FALSE(hud().Puehing);

  play.wait(1);
  EXPECT_FALSE(game().PanelLoading->isActive());
  EXPECT_TRUE(game().PanelReadGo->isActive());
  // About 3.5 after the start both panels are gone, in keeping with the 3.3 that the fixture
  // waits.
  play.wait(1);
  EXPECT_FALSE(game().PanelReadGo->isActive());
}

TEST(Pause, OnePressFreezesTheBattleAndTheNextResumesIt) {
  Battle play;
  play.press("Escape");
  const float pausedAt = game().time;
  play.wait(1);
  EXPECT_TRUE(game().PanelPush->isActive());
  EXPECT_EQ(game().time, pausedAt);

  play.press("Escape");
  play.wait(1);
  EXPECT_FALSE(game().PanelPush->isActive());
  // Two seconds have passed in all, but only the one after the resume may count.
  EXPECT_NEAR(game().time, pausedAt + 1, 0.1);
}

TEST(GameOver, ComesOnlyWithTheLastLifeAndThenFreezesTime) {
  Battle play;
  // The event comes with a life still left, so even 3 later there must be no game over.
  heroine().Life = 1;
  heroine().OnDeath.raise();
  play.wait(3);
  EXPECT_FALSE(game().PanelGameOver->isActive());

  loseLastLife();
  // The panel may not show at 0.8 but must by 1.1, which leaves her fall about a second to play
  // out.
  play.wait(0.8);
  EXPECT_FALSE(game().PanelGameOver->isActive());
  play.wait(0.3);
  EXPECT_TRUE(game().PanelGameOver->isActive());
  EXPECT_EQ(gameClock().scale(), 0);
}

TEST(GameOver, AnsweringBeforeTheFreezeCancelsIt) {
  for (const auto answer : {&Game::Restart, &Game::INGAME_Level}) {
    Battle play;
    loseLastLife();
    // The game is already over but time still runs, which is the gap in which an answer has to
    // call off the coming freeze.
    ASSERT_TRUE(play.waitUntil([] { return game().IsGameOver; }, 1));
    (game().*answer)();
    // Longer than the delay before the freeze, so one that was not called off would show.
    play.wait(2);
    EXPECT_EQ(gameClock().scale(), 1);
    EXPECT_FALSE(game().PanelGameOver->isActive());
  }
}

TEST(GameOver, TheContinueShowsHerLivesAndTheBarsOfLivingBosses) {
  Battle play;
  const auto& bars = hud().bossBars;
  // Two bars stand for two bosses in the fight; the third is left as it was and must stay hidden.
  for (const Ref<Slider>& bar : {bars[0], bars[1]}) {
    bar->object().show();
    bar->value = 10;
  }
  loseLastLife();
  game().LoadLife = true;
  play.wait(2);
  EXPECT_EQ(game().LifeText->text, "0");
  EXPECT_FALSE(bars[0]->object().isActive());
  // Emptied while hidden, like the bar of a boss that died meanwhile. The continue must bring back
  // bar 0, which still holds 10, and leave this one out.
  bars[1]->value = 0;

  game().Restart();
  play.frame();
  EXPECT_EQ(game().LifeText->text, "1");
  EXPECT_TRUE(bars[0]->object().isActive());
  EXPECT_FALSE(bars[1]->object().isActive());
  EXPECT_FALSE(bars[2]->object().isActive());
}

TEST(GameOver, EveryWayOutGivesBackTheSavedUpgrades) {
  struct Way {
    const char* name;
    void (*leave)(TestGame&);
  };
  const Way ways[] = {
      {"the map button", [](TestGame& play) { play.click("GameOver_Tolevel"); }},
      {"Escape", [](TestGame& play) { play.press("Escape"); }},
      {"the controller's cancel",
       [](TestGame& play) {
         // A press and its release, each given a frame to be read.
         for (const float value : {1.0f, 0.0f}) {
           input().feed(ControllerEvent{"b", value});
           play.frame();
         }
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    Battle play(16);
    // Levels and points are changed only in memory, as a battle might leave them. Leaving must
    // bring back 3, 4 and 0.
    heroine().levels[Upgrade::Bullet01] = 0;
    heroine().levels[Upgrade::Skill03] = 0;
    game().score_Weapon = 77;
    loseLastLife();
    play.wait(2);
    way.leave(play);
    play.wait(2.1);
    EXPECT_EQ(game().status, Status::Level);
    EXPECT_EQ(heroine().levels[Upgrade::Bullet01], 3);
    EXPECT_EQ(heroine().levels[Upgrade::Skill03], 4);
    EXPECT_EQ(game().score_Weapon, 0);

    game().LvStartYes();  // The next battle, with the save as it now is.
    play.wait(kLoadingSeconds);
    defeatFinalBoss();
    play.wait(1.6);
    // A zero left over from the lost battle would be written to the save by this win, so the
    // stored 3 shows that the upgrades were really restored.
    EXPECT_EQ(SaveData::get(SaveKey::BulletLevel01), 3);
  }
}

TEST(Clear, SavesAndLeadsBackToTheButtonOfThatStage) {
  Battle play(8);
  game().score_Weapon = 42;
  heroine().levels[Upgrade::Melee] = 2;
  // The checks below tie each value to its key: the melee level goes to BulletLevel03, and this
  // weapon's attribute and experience go to two separate keys.
  heroine().mainWeapon(Weapon::Bullet04) = {.attribute = 3, .experience = 1};
  defeatFinalBoss();
  play.wait(1.6);
  EXPECT_TRUE(game().PanelWin->isActive());
  EXPECT_EQ(SaveData::get(SaveKey::score_Weapon), 42);
  EXPECT_EQ(SaveData::get(SaveKey::level_open_Num), 8);
  EXPECT_EQ(SaveData::get(SaveKey::BulletLevel03), 2);
  EXPECT_EQ(SaveData::get(SaveKey::A_a_Bullet04), 3);
  EXPECT_EQ(SaveData::get(SaveKey::bullet004_tolvNum), 1);

  game().INGAME_Level();
  play.wait(2.2);
  EXPECT_EQ(game().status, Status::Level);
  play.wait(2.7);  // The next stage is unlocked meanwhile.
  // The index is the stage just won, 8, and not the one that has been unlocked.
  EXPECT_EQ(focus().selected(), game().stageButtons[8]);
  EXPECT_FALSE(game().bgUnit->object().isActive());
}

TEST(Clear, TheContinueAfterALastFallThatCameWithTheClearRunsTheClearAgain) {
  Battle play(8);
  defeatFinalBoss();
  // One frame lets the clear begin before the last fall comes on top of it.
  play.frame();
  loseLastLife();
  ASSERT_TRUE(play.waitUntil([] { return gameClock().scale() == 0; }, 2));
  EXPECT_TRUE(game().PanelGameOver->isActive());

  // The clear that was cut off has to run again from here, and within 1.6 the status must be Win
  // with time flowing.
  game().Restart();
  play.wait(1.6);
  EXPECT_EQ(game().status, Status::Win);
  EXPECT_FALSE(game().PanelGameOver->isActive());
  EXPECT_EQ(gameClock().scale(), 1);
  EXPECT_TRUE(game().BOSSDEAD_Win_ing);
  play.press("Return");
  play.wait(2.2);
  EXPECT_EQ(game().status, Status::Level);
}

TEST(Clear, ConfirmedEarlyNeverBringsUpItsPanel) {
  Battle play;
  defeatFinalBoss();
  play.frame();
  game().INGAME_Level();
  // The wait must time out: a panel still due from the clear would appear over the map.
  EXPECT_FALSE(play.waitUntil([] { return game().PanelWin->isActive(); }, 5));
  EXPECT_EQ(game().status, Status::Level);
}

TEST(Clear, OfTheFirstEndingsStageFliesHerOutAndMarksOnlyThatDifficulty) {
  Battle play(kFirstEndingStage, Hard);
  const float startX = heroine().object().position().x;
  defeatFinalBoss();
  game().FinalBoss_Dead = true;
  play.wait(8);
  // This stage does not go to the Win status; after 8 she has flown 8 units to the right with the
  // battle status still set.
  EXPECT_EQ(game().status, Status::InGame);
  EXPECT_NEAR(heroine().object().position().x, startX + 8, 0.2);
  EXPECT_EQ(SaveData::get(SaveKey::Over_Hard), 1);
  // Asks whether the key exists at all, so even a zero written for the other difficulty would
  // fail.
  EXPECT_FALSE(SaveData::has(SaveKey::Over_Normal));
}

TEST(Logout, AtAnyMomentLeavesATitleThatStaysAndRuns) {
  struct Moment {
    const char* name;
    void (*bringAbout)();
    // Picks the point within each sequence. After the same last fall, 0.5 is before the game over
    // panel and 2 is after it.
    double secondsIn;
  };
  const Moment moments[] = {
      {"loading", [] { game().StartGame(); }, 0.5},
      {"pause", [] { game().PUSH_PLANE(); }, 1},
      {"the last fall", loseLastLife, 0.5},
      {"game over", loseLastLife, 2},
      {"clear", defeatFinalBoss, 0.5},
      {"ending", [] { game().BOSSDEAD_Win = game().FinalBoss_Dead = true; }, 7},
      {"the way back", [] { game().INGAME_Level(); }, 0.5},
  };
  for (const Moment& moment : moments) {
    SCOPED_TRACE(moment.name);
    Battle play;
    moment.bringAbout();
    play.wait(moment.secondsIn);
    bridge().post("onLogoutSuccess", "{}");
    // Gives steps that were still pending at the logout time to fire; none may pull the game away
    // from the title or leave time frozen.
    play.wait(5);
    EXPECT_EQ(game().status, Status::Ready);
    EXPECT_EQ(menuLayer(), UiStatus::Login);
    EXPECT_EQ(gameClock().scale(), 1);
    EXPECT_FALSE(game().IsGameOver || hud().Puehing || game().BOSSDEAD_Win_ing || game().AllWin_PlaYerMOVE);
    for (const ObjectRef& panel : {game().PanelLoading, game().PanelLoading_tolevel, game().PanelGameOver}) {
      EXPECT_FALSE(panel->isActive()) << panel->name;
    }
  }
}

}  // namespace
}  // namespace lark
