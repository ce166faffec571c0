#include <fmt/core.h>

#include <filesystem>

#include "bosses/body/enemy_boss.h"
#include "core/game.h"
#include "core/save_data.h"
#include "frontend/level_morvane.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "platform/system/bridge.h"
#include "platform/ui/button.h"
#include "scratch_folder.h"
#include "test_game.h"

namespace lark {
namespace {

using Status = Game::GAME_STATUS;

// The first that a cut-scene follows.
constexpr int kStage = 3;

bool clickIfOffered(TestGame& play, std::string_view button) {
  if (!play[button].get<Button>().isUsable()) return false;
  play.click(button);
  return true;
}

// --- What is under way

void win(TestGame& play) {
  play.wait(4);
  reportStageWon(kStage);
  play.frame();
}

void winAndLeave(TestGame& play) {
  win(play);
  play.wait(4);
  play.press("Return");
}

void loseLastLife(TestGame& play) {
  play.wait(4);
  heroine().Life = 1;
  heroine().Die();
}

struct Course {
  const char* name;
  void (*begin)(TestGame&);
  bool won;
  std::vector<double> moments;
};

const Course kCourses[] = {
    {"the start", [](TestGame&) {}, false, {0, 1.1, 2.5, 6}},
    {"her last fall", loseLastLife, false, {0.5, 0.95, 2}},
    {"the clear", win, true, {0, 0.6, 1.4, 3}},
    {"the cut-scene", winAndLeave, true, {0, 3}},
};

// --- What cuts in

void dieWith(int lives) {
  const bool onStage = game().status != Status::Level && (game().TimeStart || game().BOSSDEAD_Win_ing);
  if (!onStage || heroine().death) return;
  heroine().Life = lives;
  heroine().Die();
}

void answerGameOver(TestGame& play, std::string_view button) {
  dieWith(1);
  play.wait(1.5);
  clickIfOffered(play, button);
}

void answerPause(TestGame& play, std::string_view button) {
  play.press("Escape");
  play.wait(0.5);
  clickIfOffered(play, button);
}

struct Interruption {
  const char* name;
  void (*cutIn)(TestGame&);
};

const Interruption kInterruptions[] = {
    {"a logout", [](TestGame&) { bridge().post("onLogoutSuccess", "{}"); }},
    {"a pause", [](TestGame& play) { answerPause(play, "Push_continue"); }},
    {"a quit", [](TestGame& play) { answerPause(play, "Push_Tolevel"); }},
    {"a death", [](TestGame&) { dieWith(2); }},
    {"a continue", [](TestGame& play) { answerGameOver(play, "GameOver_Continue"); }},
    {"giving up", [](TestGame& play) { answerGameOver(play, "GameOver_Tolevel"); }},
};

// --- Going on, with nothing but clicks and keys

bool startAnotherBattle(TestGame& play) {
  constexpr const char* kWayOn[] = {"Level_LvStart",    "P_ModeSelection/story", "Login_Start",
                                    "GameOver_Tolevel", "Push_Tolevel",          "BulletLevel1_2"};
  for (const double limit = play.seconds() + 120; play.seconds() < limit; play.wait(0.7)) {
    if (game().TimeStart && currentStage() == 2) return true;
    if (std::ranges::any_of(kWayOn, [&](const char* button) { return clickIfOffered(play, button); })) continue;
    play.press(game().status == Status::Win ? "Return" : "Escape");
  }
  return false;
}

void expectASoundBattle(TestGame& play) {
  play.wait(4.5);
  EXPECT_EQ(game().status, Status::InGame);
  EXPECT_EQ(gameClock().scale(), 1);
  EXPECT_EQ(heroine().Life, 3);
  for (const ObjectRef& panel : {game().PanelPush, game().PanelGameOver, game().PanelWin, game().PanelLoading,
                                 game().PanelLoading_tolevel, game().PlotPoint}) {
    EXPECT_FALSE(panel->isActive()) << panel->name;
  }
  const float x = heroine().object().position().x;
  play.hold("D");
  play.wait(0.2);
  EXPECT_GT(heroine().object().position().x, x);
  play.press("Escape");
  EXPECT_TRUE(game().PanelPush->isActive());
}

void expectToGoOn(TestGame& play, const Course& course) {
  ASSERT_TRUE(startAnotherBattle(play)) << "stuck on " << enumName(game().status);
  expectASoundBattle(play);
  EXPECT_EQ(SaveData::get(SaveKey::level_open_Num), course.won ? kStage : kStage - 1);
}

TEST(Interruption, AtAnyMomentKeepsTheWinAndLeavesAGameThatGoesOn) {
  for (const Course& course : kCourses) {
    for (const double moment : course.moments) {
      for (const Interruption& interruption : kInterruptions) {
        SCOPED_TRACE(fmt::format("{} {} s into {}", interruption.name, moment, course.name));
        TestGame play({.fps = 30});
        play.startStage(kStage);
        course.begin(play);
        play.wait(moment);
        interruption.cutIn(play);
        play.wait(0.1);
        expectToGoOn(play, course);
      }
    }
  }
}

// A kill leaves the files as they are at that moment; closing the game flushes them first.
TEST(Interruption, ClosingOrKillingTheGameAtAnyMomentKeepsTheWinForTheNextLaunch) {
  for (const bool killed : {false, true}) {
    for (const Course& course : kCourses) {
      for (const double moment : course.moments) {
        SCOPED_TRACE(fmt::format("{} {} s into {}", killed ? "killed" : "closed", moment, course.name));
        ScratchFolder folder;
        const HeadlessOptions options{.fps = 30, .saveFile = folder / "running/save.json"};
        HeadlessOptions next = options;
        {
          TestGame play(options);
          play.startStage(kStage);
          course.begin(play);
          play.wait(moment);
          if (killed) {
            std::filesystem::copy(folder / "running", folder / "killed");
            next.saveFile = folder / "killed/save.json";
          }
        }
        TestGame play(next);
        play.reachTitle();
        expectToGoOn(play, course);
      }
    }
  }
}

}  // namespace
}  // namespace lark
