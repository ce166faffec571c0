/*
 * Plays one stage from the command line and reports the result. The request is turned into options
 * for the game and for the stage, playStage does the playing, and its StageReport is written out
 * under fixed keys. Single objects and pictures that need a look go to the error stream by name,
 * while the report gets their number. The exit code tells whether the stage was won.
 */
#include <fmt/core.h>

#include <charconv>
#include <ostream>

#include "platform/system/enum_names.h"
#include "playtest/commands.h"
#include "playtest/play_stage.h"

namespace lark {
namespace {

// A shorter quiet is only a breath between two waves.
constexpr double kShortestLull = 4;

int readStage(const std::string& text) {
  int stage = 0;
  const char* end = text.data() + text.size();
  // The whole text has to be used up: "12x" stops at the x and is refused.
  if (std::from_chars(text.data(), end, stage).ptr != end) throw UsageError(fmt::format("there is no stage {}", text));
  return stage;
}

Data::Entry entry(const char* key, double number) { return {Data::ofText(key), Report::rounded(number)}; }

// Gives pairs of start and end. A quiet from 10 to 13.9 is dropped, one from 10 to 14 is kept.
Data lullsOf(const StageReport& played) {
  std::vector<Data> lulls;
  for (const Stretch& quiet : played.quiet) {
    if (quiet.seconds() < kShortestLull) continue;
    lulls.push_back(Data::ofList({Report::rounded(quiet.from), Report::rounded(quiet.to)}));
  }
  return Data::ofList(std::move(lulls));
}

Data hitsOf(const StageReport& played) {
  std::vector<Data> hits;
  for (const double time : played.hits) hits.push_back(Report::rounded(time));
  return Data::ofList(std::move(hits));
}

}  // namespace

ExitCode runStage(const Request& request, Report& report) {
  const StageOptions options{.stage = readStage(request.operands.front()),
                             .rivalLevel = request.rival,
                             .pilot = request.pilot,
                             .seconds = request.seconds};
  // A copy, since the request is const and drawing is chosen separately.
  HeadlessOptions gameOptions = request.game;
  gameOptions.drawsLikeAWindow = request.draw;
  HeadlessGame game(gameOptions);
  const StageReport played = playStage(game, options);
  report.close(game);
  for (const std::string& path : played.objectsLeft) request.errors << "left over: " << path << '\n';
  for (const std::string& picture : played.latePictures) request.errors << "drawn late: " << picture << '\n';

  // Bound by position, so the names must follow the order of the members in FrameTimes.
  const auto& [median, p99, max] = played.frameMs;
  report.add("result", Data::ofText(std::string(enumName(played.result))));
  report.add("lives_lost", played.livesLost);
  report.add("hits", hitsOf(played));
  report.add("score", played.score);
  report.addRounded("battle_seconds", played.battleSeconds);
  report.addRounded("boss_seconds", played.bossSeconds);
  // Both come from the same stretch, and both from an empty Stretch if there was no quiet at all.
  report.addRounded("quiet_seconds", played.longestQuiet().seconds());
  report.addRounded("quiet_from", played.longestQuiet().from);
  report.add("lulls", lullsOf(played));
  report.add("frame_ms", Data::ofMap({entry("median", median), entry("p99", p99), entry("max", max)}));
  report.add("objects_left", static_cast<double>(played.objectsLeft.size()));
  // Without drawing these keys are left out, as their zeros would look like measurements.
  if (request.draw) {
    const auto& drawn = played.drawMs;
    report.add("draw_ms",
               Data::ofMap({entry("median", drawn.median), entry("p99", drawn.p99), entry("max", drawn.max)}));
    report.add("loading_draw_ms", Data::ofMap({entry("max", played.loadingDrawMs.max)}));
    report.add("late_pictures", static_cast<double>(played.latePictures.size()));
    report.addRounded("ready_seconds", played.readySeconds);
  }
  // A timeout counts as not done, just like a loss.
  return played.result == StageReport::Result::won ? ExitCode::Done : ExitCode::NotDone;
}

}  // namespace lark
