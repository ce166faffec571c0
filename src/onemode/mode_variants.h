#pragma once

#include "core/game.h"
#include "platform/script.h"

namespace lark {

// For a panel that the story and the single-level run share: shows the part of it that belongs to the mode.
struct ModeVariants : Component {
  ObjectRef story, run;

  void describe(Schema& s) override { FIELDS(s, story, run); }
  void onEnable() override {
    story->setActive(game().Mode == GameMode::Story);
    run->setActive(game().Mode == GameMode::Run);
  }
};

}  // namespace lark
