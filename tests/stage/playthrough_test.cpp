#include "playtest/play_stage.h"

#include "core/game.h"
#include "platform/system/strings.h"
#include "test_game.h"

namespace lark {
namespace {

using testing::IsEmpty;
using Result = StageReport::Result;

constexpr double kLongestQuiet = 8;

struct Row {
  int stage;
  // For a stage that is played only so far, and need not be won.
  std::optional<double> seconds;
};

// A stage is checked by giving it a row.
const Row kStages[] = {{1, 105}, {2, 125}, {3, 60}};

struct Playthrough : testing::TestWithParam<Row> {};

INSTANTIATE_TEST_SUITE_P(Stage, Playthrough, testing::ValuesIn(kStages),
                         [](const auto& info) { return std::to_string(info.param.stage); });

TEST_P(Playthrough, IsBusyToItsEndAndLeavesNothingBehind) {
  const auto [stage, seconds] = GetParam();
  for (const auto& [difficulty, fps] : {std::pair{1, 300}, {2, 60}, {3, 30}}) {
    SCOPED_TRACE(testing::Message() << "--invulnerable --difficulty " << difficulty << " --fps " << fps);
    TestGame play({.fps = fps, .difficulty = difficulty, .invulnerable = true});
    const StageReport report = playStage(play, {.stage = stage, .seconds = seconds});
    EXPECT_EQ(report.result, seconds ? Result::timeout : Result::won);
    EXPECT_LE(report.longestQuiet().seconds(), kLongestQuiet) << "from " << report.longestQuiet().from;
    EXPECT_GT(report.score, 0);
    EXPECT_THAT(report.objectsLeft, IsEmpty());
  }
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
  const auto hear = [&](EventKind kind, const std::string& line) {
    if (!start || kind != EventKind::spawn) return;
    const std::vector words = split(line, " ");
    if (!words[2].starts_with("BG/") && !words[2].starts_with("Group/")) return;
    const long second = std::lround(std::stod(line) - *start + 0.25);
    if (second > 0) opening.push_back(std::to_string(second) + ' ' + std::string(words[2]));
  };
  TestGame play({.invulnerable = true, .onEvent = hear});
  if (leaving) {
    EXPECT_THAT(playStage(play, {.stage = stage, .seconds = leaving}).objectsLeft, IsEmpty());
  }
  play.startStage(stage);
  game().FirstTeachNum = 1;
  start = play.seconds();
  play.wait(50);
  start.reset();
  return opening;
}

TEST(Replay, LeavingAtAnyMomentAndStartingAgainGivesTheSameStage) {
  for (const int stage : {1, 2, 3}) {
    const std::vector<std::string> fresh = openingAfterLeavingAt(stage, {});
    EXPECT_THAT(fresh, testing::Not(IsEmpty()));
    for (const double moment : {7.5, 26.0, 65.0, 100.0}) {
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
