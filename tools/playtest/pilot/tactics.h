#pragma once

#include <random>

#include "playtest/pilot/route.h"
#include "playtest/pilot/sight.h"

namespace lark {

// What the pilot wants until its next look.
struct Intent {
  Goal goal;
  bool fire = false, melee = false;
  bool worthASkill = false;  // Something strong, or a crowd, is ahead.
};

// Chooses what to go for (a door, a pick-up or a target) and where to attack it from.
class Tactics {
 public:
  explicit Tactics(std::uint32_t seed) : whim_(seed) {}

  Intent decide(const Flight& flight, const Sight& sight);

 private:
  const Thing* chooseDoor(const Sight& sight);
  const Thing* choose(const Flight& flight, const Sight& sight) const;
  void follow(const Thing& chosen);
  Goal attackPosition(const Flight& flight, const Sight& sight, const Thing& target) const;

  std::mt19937 whim_;  // Its own, so that the game's draws stay as they would be for a player.
  Ref<Collider> quarry_;
  float quarryHp_ = 0;
  double lastProgress_ = 0;  // When the quarry was chosen or last hurt.
};

}  // namespace lark
