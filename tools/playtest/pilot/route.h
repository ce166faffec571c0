#pragma once

#include <array>
#include <span>
#include <vector>

#include "playtest/pilot/sight.h"

namespace lark {

// Where the pilot would be if nothing were in the way.
struct Goal {
  Vec2 position{0}, velocity{0};
  // How far above or below it her shots still hit; 0 if she is not there to shoot.
  float leeway = 0;
};

// How the heroine can move.
struct Flight {
  Vec2 position{0};
  float radius = 0;
  float stride = 0;  // How far a held key takes her in a step, along either axis.
  Vec2 drift{0};     // How far the wind does.
  Bounds zone;
};

// The keys to hold: -1, 0 or 1 along each axis.
using Heading = glm::ivec2;

// Finds the best way through the next second. The keys can only take her to the points of a lattice around her, one
// point a leg; so each point is priced at the end of each leg, and the cheapest chain is found from the last leg back.
class RoutePlanner {
 public:
  static constexpr int kStepsInALeg = 3;
  // The first legs of the best way. She will have looked again before they are flown.
  using Route = std::array<Heading, 2>;

  Route plan(const Flight& flight, const Goal& goal, std::span<const Thing> things);

 private:
  static constexpr int kLegs = 18;

  // The points that she can have reached by the end of a leg, counted from where she is.
  struct Reach {
    glm::ivec2 min, max;
  };

  Reach reachAfter(int leg) const;
  Vec2 pointAt(int leg, glm::ivec2 cell) const;
  float& cost(int leg, glm::ivec2 cell);
  void priceDistance(int leg, const Goal& goal);
  void priceHazard(int leg, const Thing& hazard);
  void addCheapestWayOn(int leg);
  Heading cheapestFrom(int leg, glm::ivec2 cell);

  Flight flight_;
  float pitch_ = 0, legSeconds_ = 0;
  Reach zone_{};
  std::vector<float> costs_;
};

}  // namespace lark
