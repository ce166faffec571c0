/*
 * Plays one stage from its start back to the menu and reports how it went. In fight, the pilot
 * steers before each frame, and what the frame changed in the heroine and the score is added up
 * after it. The loop ends on the game's own flags or on a time limit. returnToMenu then answers
 * whatever screen is up until the menu shows, and playStage lists the spawned objects that are
 * still active after a pause.
 */
#include "playtest/play_stage.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/game.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "onemode/bg_unit_one.h"
#include "platform/scene/scene.h"
#include "stage/bg_unit.h"

namespace lark {
namespace {

using Result = StageReport::Result;
using Status = Game::GAME_STATUS;

constexpr double kLongestStage = 900, kLongestRun = 3600;
constexpr double kLongestWayBack = 300;
constexpr double kSecondsToClearUp = 10;
// The single-level run has no end of its own.
constexpr int kLastBackgroundOfTheRun = 19;

// The order counts: with TimeStart off the stage is won, whatever IsGameOver says. So a fight must
// begin with TimeStart on, or it is over before its first frame.
std::optional<Result> outcome(int stage) {
  if (!game().TimeStart) return Result::won;
  if (stage == kRunStage && game().bgUnit->bgunit_one->BgNum >= kLastBackgroundOfTheRun) return Result::won;
  return game().IsGameOver ? std::optional(Result::lost) : std::nullopt;
}

// Takes a copy, since it sorts. Of 200 times it picks those at 100, 198 and 199; a single time
// serves as all three.
StageReport::FrameTimes summarise(std::vector<double> times) {
  if (times.empty()) return {};
  std::ranges::sort(times);
  return {times[times.size() / 2], times[times.size() * 99 / 100], times.back()};
}

// Does what the screen asks for. Cut-scenes and endings ask for nothing.
void headForTheMenu(HeadlessGame& headless, Pilot& tipCloser) {
  if (game().IsGameOver) {
    headless.press("Escape");
  } else if (game().PanelTeach->isActive()) {
    tipCloser.fly();
    // Without the wait below, as the pilot needs to steer at every frame.
    return headless.frame();
  } else if (game().TimeStart && game().status == Status::InGame) {
    tipCloser.letGo();
    hud().Puehing ? headless.click("Push_Tolevel") : headless.press("Escape");
  } else if (game().BOSSDEAD_Win_ing && game().status == Status::Win) {
    headless.wait(3);
    headless.press("Return");
  }
  // Also when nothing was pressed, so that a cut-scene gets time to play on.
  headless.wait(0.2);
}

// Stops at the topmost spawned object, so that its parts aren't listed as well.
void listSpawned(const Object& object, std::vector<std::string>& paths) {
  if (!object.isActive()) return;
  if (!object.isInStartScene()) return paths.push_back(object.path());
  for (const Object* child : object.children()) listSpawned(*child, paths);
}

}  // namespace

Stretch StageReport::longestQuiet() const {
  // The largest of an empty range is undefined, hence the empty Stretch. Among equals the first
  // wins.
  return quiet.empty() ? Stretch{} : std::ranges::max(quiet, {}, &Stretch::seconds);
}

StageReport fight(HeadlessGame& headless, const StageOptions& options) {
  const double start = headless.seconds();
  // A given limit is a time on the game's clock, not a length. For a fight that starts at 40, a
  // limit of 100 leaves 60 s; without one, an ordinary stage gives up at 940.
  const double limit = options.seconds.value_or(start + (options.stage == kRunStage ? kLongestRun : kLongestStage));
  const Player& player = heroine();
  StageReport report;
  Pilot pilot(headless, options.pilot);
  Pacing pacing(start);
  std::vector<double> frameTimes, drawTimes, loadingDrawTimes;
  const bool draws = headless.options().drawsLikeAWindow;
  std::optional<double> ready;
  if (draws) {
    // The listener refers to the local report, so it is taken off again before fight returns.
    headless.onLatePicture([&](std::string_view picture) {
      report.latePictures.push_back(fmt::format("{:.3f} {}", headless.seconds(), picture));
    });
  }

  while (!outcome(options.stage) && headless.seconds() < limit) {
    if (pilot.fly()) pacing.observe(pilot.sight(), headless.seconds());
    const int lives = player.Life, score = game().score_Weapon;
    const float hp = player.HP;
    headless.frame();
    frameTimes.push_back(headless.lastFrameTimes().playMs);
    if (draws)
      (game().PanelLoading->isActive() ? loadingDrawTimes : drawTimes).push_back(headless.lastFrameTimes().drawMs);
    if (draws && !ready && !headless.isGettingPicturesReady()) ready = headless.seconds() - start;
    // Life is compared too, since HP may be full again by the end of the frame that took a life.
    if (player.HP < hp || player.Life < lives) report.hits.push_back(headless.seconds());
    report.livesLost += std::max(lives - player.Life, 0);
    // Counts gains alone: 100, 130, 0, 20 adds up to 50.
    report.score += std::max(game().score_Weapon - score, 0);
  }
  // Keys still held would go on into the way back.
  pilot.letGo();
  if (draws) headless.onLatePicture({});

  report.result = outcome(options.stage).value_or(Result::timeout);
  if (report.result == Result::won) pacing.excuseTimeAfterLastBoss();
  report.battleSeconds = headless.seconds() - start;
  report.bossSeconds = pacing.bossSeconds();
  report.quiet = pacing.quietStretches();
  report.frameMs = summarise(std::move(frameTimes));
  report.drawMs = summarise(std::move(drawTimes));
  report.loadingDrawMs = summarise(std::move(loadingDrawTimes));
  // If the pictures never got ready, or nothing is drawn, this is the whole battle.
  report.readySeconds = ready.value_or(report.battleSeconds);
  return report;
}

void returnToMenu(HeadlessGame& headless) {
  const double limit = headless.seconds() + kLongestWayBack;
  Pilot tipCloser(headless, Pilot::Mode::Idle);
  while (game().TimeStart || (game().status != Status::Level && game().status != Status::LevelOne)) {
    if (headless.seconds() > limit) return trace(EventKind::fault, "nothing leads back to the menu");
    headForTheMenu(headless, tipCloser);
  }
}

StageReport playStage(HeadlessGame& headless, const StageOptions& options) {
  headless.startStage(options.stage, {}, options.rivalLevel);
  StageReport report = fight(headless, options);
  returnToMenu(headless);
  headless.wait(kSecondsToClearUp);
  for (const Object* root : Scene::current().roots()) listSpawned(*root, report.objectsLeft);
  return report;
}

}  // namespace lark
