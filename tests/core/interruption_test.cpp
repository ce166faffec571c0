/*
 * Cuts into battles at chosen moments, with a logout, a pause, a death and the like or by ending
 * the program, and checks that the player can still get into another sound battle and that a win
 * is kept. Tables drive it: a battle names its courses, and a course brings a new game into some
 * situation and lists the moments at which to cut in. Afterwards a loop of clicks and keys finds
 * its own way into the next battle, where the panels, speed, lives and save are checked.
 */
#include <fmt/core.h>

#include <filesystem>

#include "bosses/body/enemy_boss.h"
#include "bosses/brain/boss.h"
#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "core/save_data.h"
#include "frontend/level_morvane.h"
#include "frontend/login.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "monsters/enemy.h"
#include "onemode/bg_unit_one.h"
#include "onemode/boss_unit_one.h"
#include "onemode/one_select.h"
#include "platform/system/bridge.h"
#include "platform/ui/button.h"
#include "scratch_folder.h"
#include "stage/bg_unit.h"
#include "test_game.h"

namespace lark {
namespace {

using Status = Game::GAME_STATUS;

// Returns whether it clicked, which lets callers try a list of buttons in turn and stop at the
// first that responds.
bool clickIfOffered(TestGame& play, std::string_view button) {
  if (!play[button].get<Button>().isUsable()) return false;
  play.click(button);
  return true;
}

BGUnit_One& backgrounds() { return *game().bgUnit->bgunit_one; }
BossUnit_One& runBosses() { return *game().bossUnit->bossunit_one; }

bool anyDoorOpen() {
  return std::ranges::any_of(routeDoors().doors, [](const ObjectRef& door) { return door->isActive(); });
}

// --- What is under way. Each begins in the frame in which the battle starts.

// What the last boss's body reports as it falls, whichever the stage.
void lastBossFalls(TestGame& play) {
  play.wait(4);
  const int stage = currentStage();
  reportStageWon(stage);
  // On any other stage both flags come out false, so one function serves ordinary stages and both
  // endings.
  game().FinalBoss_Dead = stage == kFirstEndingStage;
  game().FinalBoss_Dead_2 = stage == kStoryStages;
  play.frame();
}

void leaveTheClear(TestGame& play) {
  lastBossFalls(play);
  play.wait(4);
  play.press("Return");
}

// She cheers for nine seconds before the ending's panel comes.
void reachTheEnding(TestGame& play) {
  lastBossFalls(play);
  play.wait(9.5);
}

void loseLastLife(TestGame& play) {
  play.wait(4);
  // With one life left the fall is final and leads to the game over panel instead of a new life.
  heroine().Life = 1;
  heroine().Die();
}

void beatTheRival(TestGame& play) {
  play.wait(4);
  game().bossUnit->warmBosses[0]->get<Enemy>().Die();
  play.frame();
}

void beatTheRunsBoss(TestGame& play) {
  // Brings the boss on without the usual wait. BossSave is followed right after the next 0.1 s, so
  // the boss has to be there by then.
  runBosses().BossInitTime = 60;
  play.wait(0.1);
  runBosses().BossSave->get<Boss>().body().Die();
  play.frame();
}

// The third boss ends the opening, and the doors come two seconds of game time later, after the slow motion.
void endTheOpening(TestGame& play) {
  play.wait(4);
  for (int background = 1; background <= 3; ++background) {
    EXPECT_EQ(backgrounds().BgNum, background);
    beatTheRunsBoss(play);
  }
}

void flyIntoADoor(TestGame& play) {
  endTheOpening(play);
  // The doors are waited for, not timed, since slow motion stretches the game's seconds. Her
  // position is then set onto the first door, which stands for choosing it.
  EXPECT_TRUE(play.waitUntil(anyDoorOpen, 5));
  heroine().object().setPosition(routeDoors().doors[0]->position());
}

// `begin` brings the battle to the situation, and the moments are seconds counted from its return.
// `won` says whether the stage already counts as won by then, which decides the value expected in
// the save.
struct Course {
  const char* name;
  void (*begin)(TestGame&);
  bool won;
  std::vector<double> moments;
};

// Shared by several lists below, which copy its entries while they are being initialised, so it
// has to be defined before them.
const Course kStartAndFall[] = {
    {"the start", [](TestGame&) {}, false, {0, 1.05, 2.5, 6}},
    {"her last fall", loseLastLife, false, {0.5, 0.95, 2}},
};

const Course kStoryCourses[] = {
    kStartAndFall[0],
    kStartAndFall[1],
    {"the clear", lastBossFalls, true, {0, 0.6, 1.4, 3}},
    {"the cut-scene", leaveTheClear, true, {0, 3}},
};

// 8.9 s is the last moment before the nine seconds of cheering are over; the ending's own course
// takes up at 9.5 s.
const Course kFirstEndingCourses[] = {
    {"the clear", lastBossFalls, true, {0, 2.5, 6.5, 8.9}},
    {"the ending", reachTheEnding, true, {0, 4, 8.8}},
};

const Course kSecondEndingCourses[] = {
    {"the clear", lastBossFalls, true, {0, 6.5, 8.9}},
    {"the ending", reachTheEnding, true, {0, 20, 43.8}},
};

const Course kRivalCourses[] = {
    kStartAndFall[0],
    kStartAndFall[1],
    {"his fall", beatTheRival, true, {0, 0.6, 1.4, 3}},
};

const Course kRunCourses[] = {
    kStartAndFall[0],
    kStartAndFall[1],
    {"the opening's last boss", endTheOpening, false, {0, 1.2, 2.85, 3.5}},
    {"the choice of a door", flyIntoADoor, false, {0.5, 1.95, 2.1}},
};

// --- What cuts in

void dieWith(int lives) {
  // A death makes sense only in a battle or while its win is playing out. Elsewhere, or if she is
  // already dead, the interruption does nothing and the test goes on from there.
  const bool onStage = game().status != Status::Level && (game().TimeStart || game().BOSSDEAD_Win_ing);
  if (!onStage || heroine().death) return;
  heroine().Life = lives;
  heroine().Die();
}

void answerGameOver(TestGame& play, std::string_view button) {
  dieWith(1);
  // Gives the game over panel time to come up. If it does not offer the button, the click is left
  // out.
  play.wait(1.5);
  clickIfOffered(play, button);
}

void answerPause(TestGame& play, std::string_view button) {
  // At some moments Escape may not open the pause panel; then no button is usable and the key
  // press alone is the interruption.
  play.press("Escape");
  play.wait(0.5);
  clickIfOffered(play, button);
}

struct Interruption {
  const char* name;
  void (*cutIn)(TestGame&);
};

// The death with 2 lives leaves her one to go on with, while the two game over entries take her
// last.
const Interruption kInterruptions[] = {
    {"a logout", [](TestGame&) { bridge().post("onLogoutSuccess", "{}"); }},
    {"a pause", [](TestGame& play) { answerPause(play, "Push_continue"); }},
    {"a quit", [](TestGame& play) { answerPause(play, "Push_Tolevel"); }},
    {"a death", [](TestGame&) { dieWith(2); }},
    {"a continue", [](TestGame& play) { answerGameOver(play, "GameOver_Continue"); }},
    {"giving up", [](TestGame& play) { answerGameOver(play, "GameOver_Tolevel"); }},
};

// --- Going on, with nothing but clicks and keys, into a battle that starts afresh

struct WayOn {
  int stage;
  // The order matters: buttons that lead further into the next battle come before those that only
  // leave the present one.
  std::vector<const char*> buttons;  // The first of them that is offered is taken.
  int lives;
};

// After the second ending the level select shows its second book, and stage 2 is on the first page of the first.
const WayOn kIntoTheStory{2,
                          {"Level_LvStart", "P_ModeSelection/story", "Login_Start", "GameOver_Tolevel", "Push_Tolevel",
                           "BulletLevel1_2", "Bullte_Lift", "Chapter01"},
                          3};
const WayOn kIntoAnotherRun{
    kRunStage,
    {"run_confirm", "P_ModeSelection/run", "Login_Start", "GameOver_Tolevel", "Push_Tolevel", "run_start"},
    1};

bool startAnotherBattle(TestGame& play, const WayOn& way) {
  bool leftTheBattle = false;
  for (const double limit = play.seconds() + 120; play.seconds() < limit; play.wait(0.7)) {
    // Interruptions such as a pause can leave the old battle running, and for the run it has the
    // same stage number as the one sought. Only a battle that starts after time has stood stopped
    // at least once counts as new.
    if (!game().TimeStart) leftTheBattle = true;
    if (leftTheBattle && game().TimeStart && currentStage() == way.stage) return true;
    // At most one button is clicked a round, since the search ends at the first success. The
    // loop's wait of 0.7 s still follows and lets the screen change before the next look.
    if (std::ranges::any_of(way.buttons, [&](const char* button) { return clickIfOffered(play, button); })) continue;
    // With nothing to click, a key must help: Return leaves a win, and Escape opens the pause
    // panel with its way out, or steps back from a menu.
    play.press(game().status == Status::Win ? "Return" : "Escape");
  }
  return false;
}

void expectASoundBattle(TestGame& play, const WayOn& way) {
  play.wait(4.5);
  EXPECT_EQ(game().status, Status::InGame);
  EXPECT_EQ(gameClock().scale(), 1);
  EXPECT_EQ(heroine().Life, way.lives);
  // A panel left over from the interrupted battle would cover the new one, so all of them must be
  // gone before the controls are tried.
  for (const ObjectRef& panel :
       {game().PanelPush, game().PanelGameOver, game().PanelWin, game().PanelLoading, game().PanelLoading_tolevel,
        game().PanelReadGo, game().PlotPoint, game().PanelFinsh}) {
    EXPECT_FALSE(panel->isActive()) << panel->name;
  }
  EXPECT_FALSE(anyDoorOpen());
  const float x = heroine().object().position().x;
  play.hold("D");
  play.wait(0.2);
  EXPECT_GT(heroine().object().position().x, x);
  // Tried last, because it opens the very panel that was required to be closed above.
  play.press("Escape");
  EXPECT_TRUE(game().PanelPush->isActive());
}

// What a win keeps, and what there was before.
struct Kept {
  SaveKey key;
  int ifWon, otherwise;
};

struct Battle {
  int stage;
  std::span<const Course> courses;
  // A reference, so it must name a constant that lives as long as the table does.
  const WayOn& wayOn;
  Kept kept;
};

// Winning stage 3 raises the saved number from 2 to 3, while the rival's stage is kept under a key
// of its own. The run expects 0 either way, as it opens no stage.
const Battle kBattles[] = {
    {3, kStoryCourses, kIntoTheStory, {SaveKey::level_open_Num, 3, 2}},
    {kFirstEndingStage, kFirstEndingCourses, kIntoTheStory, {SaveKey::level_open_Num, 15, 14}},
    {kStoryStages, kSecondEndingCourses, kIntoTheStory, {SaveKey::level_open_Num, 24, 23}},
    {kRivalStage, kRivalCourses, kIntoTheStory, {SaveKey::LokiLVSave, 2, 1}},
    {kRunStage, kRunCourses, kIntoAnotherRun, {SaveKey::level_open_Num, 0, 0}},
};

void expectToGoOn(TestGame& play, const Battle& battle, const Course& course) {
  ASSERT_TRUE(startAnotherBattle(play, battle.wayOn)) << "stuck on " << enumName(game().status);
  expectASoundBattle(play, battle.wayOn);
  // Read only after the next battle has begun, so a win that was noted but then overwritten on the
  // way there also fails.
  EXPECT_EQ(SaveData::get(battle.kept.key), course.won ? battle.kept.ifWon : battle.kept.otherwise);
}

void interruptAtEveryMoment(int stage) {
  // The result is used without a check, so the stage must have an entry in the table.
  const Battle& battle = *std::ranges::find(kBattles, stage, &Battle::stage);
  for (const Course& course : battle.courses) {
    for (const double moment : course.moments) {
      for (const Interruption& interruption : kInterruptions) {
        SCOPED_TRACE(fmt::format("{} {} s into {} of stage {}", interruption.name, moment, course.name, stage));
        // Each combination gets a new game, so nothing carries over. For stage 3 that makes 13
        // moments times 6 interruptions, or 78 games.
        TestGame play({.fps = 30});
        play.startStage(stage);
        course.begin(play);
        play.wait(moment);
        interruption.cutIn(play);
        play.wait(0.1);
        expectToGoOn(play, battle, course);
      }
    }
  }
}

TEST(Interruption, AtAnyMomentOfAStoryStageKeepsTheWinAndLeavesAGameThatGoesOn) { interruptAtEveryMoment(3); }
TEST(Interruption, AtAnyMomentOfTheFirstEnding) { interruptAtEveryMoment(kFirstEndingStage); }
TEST(Interruption, AtAnyMomentOfTheSecondEnding) { interruptAtEveryMoment(kStoryStages); }
TEST(Interruption, AtAnyMomentOfTheRivalsStage) { interruptAtEveryMoment(kRivalStage); }
TEST(Interruption, AtAnyMomentOfTheRun) { interruptAtEveryMoment(kRunStage); }

TEST(Interruption, ALogoutTakesTheLevelSelectsDialogsAwayWithIt) {
  struct Case {
    const char *edition, *opener, *dialog;
  };
  for (const Case& c : {Case{"PC", "Level_SET", "SetPlane"}, Case{"PC", "Level_JOY", "Joy_P"},
                        Case{"Android", "Level_SET", "SetPlane"}, Case{"Android", "Level_JOY", "PanelSetKey"}}) {
    SCOPED_TRACE(fmt::format("{} on {}", c.dialog, c.edition));
    TestGame play({.fps = 30, .edition = c.edition});
    play.startStage(3);
    play.wait(4.5);
    answerPause(play, "Push_Tolevel");
    // The button can be usable while the loading panel still lies over it, so both conditions are
    // needed before the click.
    const auto offered = [&] {
      return play[c.opener].get<Button>().isUsable() && !game().PanelLoading_tolevel->isActive();
    };
    ASSERT_TRUE(play.waitUntil(offered, 10));
    play.click(c.opener);
    play.wait(0.5);
    // Without this the check after the logout would also pass for a dialog that had never opened.
    ASSERT_TRUE(play[c.dialog].isActive());
    bridge().post("onLogoutSuccess", "{}");
    play.wait(0.5);
    EXPECT_FALSE(play[c.dialog].isActive());
    EXPECT_TRUE(game().PanelReady->isActive());
    EXPECT_TRUE(startAnotherBattle(play, kIntoTheStory)) << "stuck on " << enumName(game().status);
  }
}

TEST(Interruption, ALogoutTakesTheTitlesQuestionsAwayToo) {
  for (const char* opener : {"Login_OutGame", "Login_DelSave"}) {
    SCOPED_TRACE(opener);
    TestGame play({.fps = 30, .edition = "Android"});
    play.startStage(3);
    play.wait(4.5);
    answerPause(play, "Push_Tolevel");
    ASSERT_TRUE(play.waitUntil([] { return game().status == Status::Level; }, 10));
    play.wait(3);
    // Goes back from the level select to the title, where the two questions are asked.
    play.press("Escape");
    ASSERT_TRUE(play.waitUntil([&] { return play[opener].get<Button>().isUsable(); }, 5));
    play.click(opener);
    play.wait(0.5);
    bridge().post("onLogoutSuccess", "{}");
    play.wait(0.5);
    // Both are checked whichever was opened, so the logout must not bring up the other one either.
    for (const ObjectRef& dialog : {Login::_login->P_OutGame, Login::_login->P_DelSave}) {
      EXPECT_FALSE(dialog->isActive()) << dialog->name;
    }
    EXPECT_TRUE(startAnotherBattle(play, kIntoTheStory)) << "stuck on " << enumName(game().status);
  }
}

// A kill leaves the files as they are at that moment; closing the game flushes them first.
TEST(Interruption, ClosingOrKillingTheGameAtAnyMomentKeepsTheWinForTheNextLaunch) {
  for (const bool killed : {false, true}) {
    for (const Battle& battle : kBattles) {
      for (const Course& course : battle.courses) {
        for (const double moment : course.moments) {
          SCOPED_TRACE(fmt::format("{} {} s into {} of stage {}", killed ? "killed" : "closed", moment, course.name,
                                   battle.stage));
          // Declared before both games, so the folder outlives them and the first can still write
          // to it while closing.
          ScratchFolder folder;
          const HeadlessOptions options{.fps = 30, .saveFile = folder / "running/save.json"};
          HeadlessOptions next = options;
          {
            TestGame play(options);
            play.startStage(battle.stage);
            course.begin(play);
            play.wait(moment);
            if (killed) {
              // Copied while the game is still running. What it writes on closing, at the end of
              // this block, goes to the other folder and cannot reach the copy.
              std::filesystem::copy(folder / "running", folder / "killed");
              next.saveFile = folder / "killed/save.json";
            }
          }
          TestGame play(next);
          play.reachTitle();
          expectToGoOn(play, battle, course);
        }
      }
    }
  }
}

}  // namespace
}  // namespace lark
