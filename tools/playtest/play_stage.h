#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/headless_game.h"
#include "playtest/pacing.h"
#include "playtest/pilot/pilot.h"

namespace lark {

struct StageOptions {
  int stage = 1;
  int rivalLevel = 1;
  Pilot::Mode pilot = Pilot::Mode::Auto;
  // When to give up, by `HeadlessGame::seconds`. Without it, only after far longer than any stage lasts.
  std::optional<double> seconds;
};

struct StageReport {
  enum class Result { won, lost, timeout };
  struct FrameTimes {
    double median = 0, p99 = 0, max = 0;
  };

  Result result = Result::timeout;
  int livesLost = 0;
  std::vector<double> hits;  // When she lost HP.
  int score = 0;             // The weapon score that she earned.
  double battleSeconds = 0, bossSeconds = 0;
  std::vector<Stretch> quiet;
  // Drawing counts only in a game that draws like a window: that of the fight, and that under its loading panel.
  FrameTimes frameMs, drawMs, loadingDrawMs;
  // How long after the start the pictures that it got ready were all made.
  double readySeconds = 0;
  // What the drawing had to wait for, each as "SECONDS PICTURE".
  std::vector<std::string> latePictures;
  // The paths of the spawned objects that were still active 10 s after the return to the menu.
  std::vector<std::string> objectsLeft;

  Stretch longestQuiet() const;
};

// Has the pilot play the battle that is on, until it is won or lost or the time is up.
StageReport fight(HeadlessGame& game, const StageOptions& options);
// Goes back as a player would, through any cut-scene or ending. Not getting there is a fault.
void returnToMenu(HeadlessGame& game);
// Starts the stage, fights, and returns to the menu. The same game can play again afterwards.
StageReport playStage(HeadlessGame& game, const StageOptions& options);

}  // namespace lark
