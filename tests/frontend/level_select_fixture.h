#pragma once

#include "frontend/login.h"
#include "platform/input/input.h"
#include "platform/ui/label.h"
#include "test_game.h"

namespace lark {

// The level select, entered from a save with these values.
struct LevelSelect : TestGame {
  explicit LevelSelect(std::map<std::string, double> stored = {}, HeadlessOptions options = {})
      : TestGame(withOpeningSeen(stored, options)) {
    reachTitle();
    Login::_login->StartInGame();
    wait(0.5);
  }

  // Clicks, and waits for whatever that opens.
  void choose(std::string_view button) {
    click(button);
    wait(0.3);
  }

  void pressButton(std::string_view controllerButton) {
    for (const float value : {1.0f, 0.0f}) {
      input().feed(ControllerEvent{std::string(controllerButton), value});
      frame();
    }
  }

  // Unlike `startStage`, with the save as it is.
  void startFirstStage() {
    choose("BulletLevel1_1");
    choose("Level_LvStart");
    wait(4);
  }

  std::string text(std::string_view label) const { return (*this)[label].get<Label>().shownText(); }

  static HeadlessOptions withOpeningSeen(std::map<std::string, double> stored, HeadlessOptions options) {
    stored["SAVE_FirstStartNum"] = 1;
    options.stored = stored;
    return options;
  }
};

}  // namespace lark
