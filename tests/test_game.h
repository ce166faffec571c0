#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/script.h"
#include "playtest/headless_game.h"

namespace lark {

// The real game, for a test. A fault that the test has not taken from `events` by the end fails it.
class TestGame : public HeadlessGame {
 public:
  using HeadlessGame::HeadlessGame;
  ~TestGame() {
    quit();
    EXPECT_THAT(events.all(EventKind::fault), testing::IsEmpty());
  }

  // A battle in which nothing comes of itself: no scenery, monsters or tips.
  void startEmptyStage(int stage, std::optional<Difficulty> difficulty = {});
};

}  // namespace lark
