/*
 * Plays long runs through the playtest command, one of them the campaign and the others random
 * input with fixed seeds, and then checks one tutorial tip in a game driven directly.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/game.h"
#include "playtest/commands.h"
#include "stage/bg_unit.h"
#include "test_game.h"

namespace lark {
namespace {

void expectDone(std::vector<std::string> arguments) {
  std::istringstream in;
  std::ostringstream out;
  // Output and errors share one stream, so a failure shows both in the order they were written.
  EXPECT_EQ(runPlaytest(std::move(arguments), in, out, out), ExitCode::Done) << out.str();
}

TEST(Campaign, LeadsFromAnEmptySaveThroughTheStoryByInputAlone) { expectDone({"campaign", "--difficulty", "1"}); }

struct Monkey : testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Editions, Monkey, testing::Values("PC", "Android"));

TEST_P(Monkey, FindsNoFaultOrDeadEnd) {
  for (const char* seed : {"3", "4", "5"}) {
    expectDone({"monkey", "--edition", GetParam(), "--seed", seed, "--seconds", "600"});
  }
}

TEST(Tutorial, ATipThatIsAlreadyDueWaitsUntilItCanBeSeen) {
  TestGame play;
  play.startStage(1);
  game().bgUnit->teachStartTime = 0;  // As after leaving the stage just before the tip.
  EXPECT_TRUE(play.waitUntil([] { return game().PanelTeach->isActive(); }, 5));
  play.press("Return");
  // A scale of 1 means that closing the tip has set the game running at normal speed again.
  EXPECT_EQ(gameClock().scale(), 1);
}

}  // namespace
}  // namespace lark
