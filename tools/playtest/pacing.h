#pragma once

#include <vector>

#include "platform/scene/ref.h"

namespace lark {

class Collider;
class Sight;

struct Stretch {
  double from = 0, to = 0;

  double seconds() const { return to - from; }
};

// Keeps track of when a battle had nothing to fight on the screen, and of how long its bosses took.
class Pacing {
 public:
  explicit Pacing(double start) : lastSeen_(start) {}

  void observe(const Sight& sight, double now);
  void excuseTimeAfterLastBoss();

  // In order. The wait for a boss and the choice of a door are cut out of them.
  std::vector<Stretch> quietStretches() const;
  double bossSeconds() const { return bossSeconds_; }

 private:
  std::vector<Stretch> quiet_, excused_;
  std::vector<Ref<Collider>> bosses_;  // Those that have shown themselves and are still alive.
  double lastSeen_, lastBossTime_ = 0, bossSeconds_ = 0;
};

}  // namespace lark
