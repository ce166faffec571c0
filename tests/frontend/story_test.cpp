/*
 * Plays the opening, the cut scenes and the endings in full and checks how long they take and what
 * is saved at their end. A stage just cleared is set up by hand, then the game is sent back to the
 * level select, where the scene runs first and the unlocking of the next stage follows. Most steps
 * wait for a state with a time limit, so a scene that hangs fails the test.
 */
#include <map>

#include "core/game.h"
#include "core/save_data.h"
#include "frontend/level_select.h"
#include "frontend/login.h"
#include "hero/player.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect.h"
#include "stage/bg_unit.h"
#include "test_game.h"

namespace lark {
namespace {

using Status = Game::GAME_STATUS;

bool atLevelSelect() { return game().status == Status::Level; }
bool unlocking() { return game().LVOpenAni_zhezhao->isActive(); }

void startNewGame() {
  Login::_login->StartInGame();
  Login::_login->DL(2);
  Login::_login->DL_startgame();
}

// A battle whose boss has just fallen for the first time.
struct FirstClear : TestGame {
  explicit FirstClear(int stage) {
    startEmptyStage(stage);
    wait(3);
    // Both the stages won and the stage whose button still has to open are set, as the unlocking
    // depends on both.
    game().LevelButtonOpenAniNum = game().level_open_Num = stage;
    game().LvButtonUpdate = true;
  }
};

TEST(Opening, CountsAsSeenOnlyAtItsEndEvenAfterABattle) {
  // The second round first plays a battle and deletes the save, to show that nothing left over
  // from the battle disturbs the opening.
  for (const bool afterBattle : {false, true}) {
    TestGame play;
    if (afterBattle) {
      play.startEmptyStage(1);
      game().GotoLogin();
      game().DeletSave();
      ASSERT_FALSE(game().bgUnit->object().isActive());
    }
    play.reachTitle();
    startNewGame();
    // Two or three seconds before the end it does not yet count as seen, so a player who quits
    // here would get it again.
    play.wait(58);
    EXPECT_EQ(SaveData::get(SaveKey::FirstStartNum), 0);
    EXPECT_FALSE(heroine().figure->isActive());

    ASSERT_TRUE(play.waitUntil(atLevelSelect, 3));
    EXPECT_EQ(SaveData::get(SaveKey::FirstStartNum), 1);
    EXPECT_THAT(play.events.all(EventKind::request), testing::Contains(testing::HasSubstr("开场动画结束")));
    play.wait(1);
    play.press("Return");
    EXPECT_TRUE(game().LvStartYesOrNo_panel->isActive());
    game().LvStartYes();
    play.wait(3);
    EXPECT_FALSE(findObject("BGUnit/zhezhao")) << "the flight is still there";
  }
}

TEST(CutScenes, PlayToTheirEndAndLeadToTheUnlocking) {
  // Stage number and length of its scene in seconds.
  const std::map<int, double> lengths = {{3, 21.5}, {6, 19.5}, {9, 10}, {14, 11.5}, {18, 7}, {21, 8}, {23, 20.5}};
  for (const auto& [stage, seconds] : lengths) {
    SCOPED_TRACE(stage);
    FirstClear play(stage);
    game().LevelButtonAniIsOpenNum = 0;  // As when the program was once closed on a clear panel.
    game().INGAME_Level();
    const double start = play.seconds();
    ASSERT_TRUE(play.waitUntil(atLevelSelect, 30));
    EXPECT_NEAR(play.seconds() - start, seconds, 0.25);
    // The unlocking has to follow almost at once, and the scene's object must be gone by then.
    EXPECT_TRUE(play.waitUntil(unlocking, 0.3));
    EXPECT_FALSE(game().Plot_obj_save);
    EXPECT_EQ(SaveData::get(SaveKey::LevelButtonAniIsOpenNum), stage);
  }
}

TEST(Endings, PlayToTheirEndAndReturnToTheLevelSelect) {
  // The seconds count from the moment the ending takes over the screen. It must still be running
  // after them and give way to the unlocking within two more.
  for (const auto& [stage, seconds] : {std::pair{kFirstEndingStage, 9}, std::pair{kStoryStages, 44}}) {
    FirstClear play(stage);
    game().BOSSDEAD_Win = true;
    (stage == kStoryStages ? game().FinalBoss_Dead_2 : game().FinalBoss_Dead) = true;
    // The battle is over while she cheers: no pause, from which the level select would skip the ending for good.
    play.wait(3);
    play.press("Escape");
    EXPECT_FALSE(game().PanelPush->isActive());
    ASSERT_TRUE(play.waitUntil([] { return game().status == Status::Finish; }, 12));
    play.wait(seconds);
    EXPECT_TRUE(game().Finish_Save);
    EXPECT_TRUE(play.waitUntil(unlocking, 2));
    EXPECT_FALSE(game().Finish_Save);
  }
}

TEST(Unlocking, HoldsTheScreenOnceAndEndsOnTheNextStagesPage) {
  struct Case {
    int won, tab, page;
    double seconds;
  };
  // Winning 12 turns to the third page, where 13 is. Winning 15 opens the second tab, which takes
  // 6.4 seconds instead of 2.6.
  for (const Case& c : {Case{1, 1, 1, 2.6}, Case{12, 1, 3, 2.6}, Case{15, 2, 1, 6.4}, Case{24, 2, 2, 2.6}}) {
    SCOPED_TRACE(c.won);
    FirstClear play(c.won);
    game().INGAME_Level();
    ASSERT_TRUE(play.waitUntil(unlocking, 2));
    const double start = play.seconds();
    play.wait(1.5);
    // Escape in the middle must neither shorten the unlocking nor leave the level select.
    play.press("Escape");
    ASSERT_TRUE(play.waitUntil([] { return !unlocking(); }, 7));
    EXPECT_NEAR(play.seconds() - start, c.seconds, 0.15);
    EXPECT_TRUE(atLevelSelect());
    EXPECT_EQ(game().ChapterNumIng, c.tab);
    EXPECT_EQ(game().PageNum, c.page);

    // The limit keeps the index on the last story stage when no further one follows.
    Object& next = game().stageButtons[std::min(c.won + 1, kStoryStages)]->object();
    EXPECT_NEAR(next.get<LvAniImage>().AniImage->object().localScale().x, 1, 0.01);
    play.wait(0.1);
    play.click(next.name);
    EXPECT_TRUE(game().LvStartYesOrNo_panel->isActive());

    // Asks for the same unlocking again. It has been shown once and must not start a second time.
    game().LevelButtonOpenAniNum = c.won;
    game().PlotToLevel();
    EXPECT_FALSE(play.waitUntil(unlocking, 1));
  }
}

TEST(Mascot, NodsOffAndWakesNowAndThenAndFollowsOneFinger) {
  TestGame play({.stored = {{"SAVE_FirstStartNum", 1}}});
  play.reachTitle();
  Login::_login->StartInGame();
  const Object& snore = play["UI_Xiaoyouzi/snore"];
  // Each change may take up to 200 seconds of game time to come.
  for (const bool asleep : {true, false, true}) {
    EXPECT_TRUE(play.waitUntil([&] { return snore.isActive() == asleep; }, 200));
  }

  const Object& mascot = *game().UI_Xiaoyouzi;
  // The finger lands 10 units off the centre, and the mascot must keep that distance and not jump
  // to the finger.
  const Vec2 start = screenCentreOf(mascot), grip{10, 10}, way{200, 100};
  input().feed(FingerEvent{1, FingerPhase::Down, start + grip});
  play.frame();
  input().feed(FingerEvent{1, FingerPhase::Move, start + grip + way});
  play.wait(0.1);
  // With a second finger down, the first one's way back to the start must no longer move the
  // mascot.
  input().feed(FingerEvent{2, FingerPhase::Down, {5, 700}});
  input().feed(FingerEvent{1, FingerPhase::Move, start});
  play.wait(0.1);
  EXPECT_LT(glm::distance(screenCentreOf(mascot), start + way), 1);
}

}  // namespace
}  // namespace lark
