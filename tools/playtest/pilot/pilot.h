#pragma once

#include <cstdint>
#include <set>
#include <string_view>

#include "playtest/pilot/route.h"
#include "playtest/pilot/sight.h"
#include "playtest/pilot/tactics.h"
#include "playtest/pilot/tells.h"

namespace lark {

class HeadlessGame;

// Plays a battle as a good player would: it looks at the scene ten times a second, and does nothing but hold keys.
// It keeps time by the physics steps, so it plays alike at any frame rate.
class Pilot {
 public:
  enum class Mode {
    Auto,
    Idle,  // Only closes tips.
  };

  Pilot(HeadlessGame& game, Mode mode);

  // Once before each frame. True if it took a new look.
  bool fly();
  void letGo() { holdOnly({}); }

  const Sight& sight() const { return sight_; }

 private:
  using Keys = std::set<std::string_view>;

  void decide();
  void spendSkillPoints();
  void holdOnly(const Keys& keys);
  void closeTip();

  HeadlessGame& game_;
  Mode mode_;
  Sight sight_;
  Tells tells_;
  Tactics tactics_;
  RoutePlanner planner_;

  std::uint64_t lookStep_ = 0;
  RoutePlanner::Route route_{};
  int leg_ = 0;
  Keys triggers_, held_;
  int spendings_ = 0;
  double tipShownFor_ = 0;
};

}  // namespace lark
