#pragma once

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
  Intent decide(const Flight& flight, const Sight& sight);

 private:
  const Thing* choose(const Flight& flight, const Sight& sight) const;
  void follow(const Thing& chosen);
  Goal attackPosition(const Flight& flight, const Sight& sight, const Thing& target) const;

  Ref<Collider> quarry_;
  float quarryHp_ = 0;
  double lastProgress_ = 0;  // When the quarry was chosen or last hurt.
};

}  // namespace lark
