#pragma once

#include "hero/player.h"

namespace lark {

// A heroine who does nothing by herself, and jumps at a tap for whoever calls `patternrun` each frame.
class PatternRun : public Player {
 public:
  void patternrun();

  void describe(Schema& s) override;
  void onStart() override {}
  void onFrame(float /*dt*/) override {}
};

}  // namespace lark
