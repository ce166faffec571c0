/*
 * Plays whole stages with a pilot and judges the report: won or lost, how long it was quiet, and
 * what was left behind. The replay tests then check that a battle depends on its seed alone and
 * that leaving a stage early does not alter the next start. Each run builds a TestGame of its own,
 * so nothing carries over from one to another except where a test leaves and restarts within the
 * same game.
 */
#include "playtest/play_stage.h"

#include "core/game.h"
#include "platform/system/strings.h"
#include "test_game.h"

namespace lark {
namespace {

using testing::IsEmpty;
using Result = StageReport::Result;

constexpr double kLongestQuiet = 8;

struct Playthrough : testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Story, Playthrough, testing::Range(1, kStoryStages + 1), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Rival, Playthrough, testing::Values(kRivalStage), testing::PrintToStringParamName());

TEST_P(Playthrough, IsBusyToItsEndAndLeavesNothingBehind) {
  // Difficulty and frame rate change together, so three runs cover three of each instead of the
  // nine that every combination would take.
  for (const auto& [difficulty, fps] : {std::pair{1, 300}, {2, 60}, {3, 30}}) {
    SCOPED_TRACE(testing::Message() << "--invulnerable --difficulty " << difficulty << " --fps " << fps);
    TestGame play({.fps = fps, .difficulty = difficulty, .invulnerable = true});
    const StageReport report = playStage(play, {.stage = GetParam()});
    EXPECT_EQ(report.result, Result::won);
    EXPECT_GT(report.bossSeconds, 0);
    EXPECT_LE(report.longestQuiet().seconds(), kLongestQuiet) << "from " << report.longestQuiet().from;
    EXPECT_THAT(report.objectsLeft, IsEmpty());
  }
}

TEST_P(Playthrough, CanBeWonOnEasy) {
  // GetParam is static, so the lambda can call it without capturing the test.
  const auto isWon = [](std::uint32_t seed) {
    TestGame play({.seed = seed, .difficulty = 1});
    return playStage(play, {.stage = GetParam()}).result == Result::won;
  };
  // The second seed is played only if the first battle is lost, and the test fails only if both
  // are.
  EXPECT_TRUE(isWon(1) || isWon(2));
}

TEST(Replay, TheSameSeedGivesTheSameBattle) {
  const auto digestOf = [](std::uint32_t seed) {
    TestGame play({.seed = seed});
    playStage(play, {.stage = 2, .seconds = 60});
    return play.digest();
  };
  EXPECT_EQ(digestOf(7), digestOf(7));
  EXPECT_NE(digestOf(7), digestOf(8));
}

// The scenery and formations of a stage's first seconds, each with the second at which it came.
std::vector<std::string> openingAfterLeavingAt(int stage, std::optional<double> leaving) {
  std::vector<std::string> opening;
  std::optional<double> start;
  // start is both the zero of the clock and a switch: while it is empty, nothing is recorded. A
  // line reads like "1.500 spawn BG/x", so stod takes the time in front and words[2] is the path.
  const auto hear = [&](EventKind kind, const std::string& line) {
    if (!start || kind != EventKind::spawn) return;
    const std::vector words = split(line, " ");
    if (!words[2].starts_with("BG/") && !words[2].starts_with("Group/")) return;
    // The quarter keeps arrivals close to a whole second on the same number: 4.9 s and 5.2 s both
    // give 5, while 5.3 s gives 6. What comes in the first quarter of a second gives 0 and is left
    // out.
    const long second = std::lround(std::stod(line) - *start + 0.25);
    if (second > 0) opening.push_back(std::to_string(second) + ' ' + std::string(words[2]));
  };
  TestGame play({.invulnerable = true, .onEvent = hear});
  if (leaving) {
    EXPECT_THAT(playStage(play, {.stage = stage, .seconds = leaving}).objectsLeft, IsEmpty());
  }
  play.startStage(stage);
  // Marks the lesson as done, so that a fresh game and a restarted one open alike.
  game().FirstTeachNum = 1;
  start = play.seconds();
  play.wait(50);
  start.reset();
  return opening;
}

TEST(Replay, LeavingAtAnyMomentAndStartingAgainGivesTheSameStage) {
  for (const int stage : {1, 2, 3, 8}) {
    const std::vector<std::string> fresh = openingAfterLeavingAt(stage, {});
    // Two empty lists would be equal too, so the comparison below needs a list with something in
    // it.
    EXPECT_THAT(fresh, testing::Not(IsEmpty()));
    for (const double moment : {7.5, 26.0, 70.0, 140.0}) {
      EXPECT_EQ(openingAfterLeavingAt(stage, moment), fresh) << "stage " << stage << " left at " << moment;
    }
  }
}

TEST(Defeat, AHeroineWhoKeepsStillLosesAndGetsBackToTheMenu) {
  TestGame play({.difficulty = 2});
  const StageReport report = playStage(play, {.stage = 2, .pilot = Pilot::Mode::Idle});
  EXPECT_EQ(report.result, Result::lost);
  EXPECT_EQ(report.livesLost, 3);
  EXPECT_THAT(report.objectsLeft, IsEmpty());
}

}  // namespace
}  // namespace lark
