#include "playtest/pilot/route.h"

#include <algorithm>
#include <cmath>

#include "platform/system/clock.h"

namespace lark {
namespace {

// Prices, for each leg. Being a unit above or below the goal costs 1.
constexpr float kSidewaysPrice = 0.4f;
constexpr float kMissPrice = 2.5f;  // Of being where her shots go wide.
constexpr float kMovePrice = 0.08f;
constexpr float kHitPrice = 120;
constexpr float kBrushPrice = 14;  // Of a miss by a hair. It falls to nothing at the edge of the berth.
constexpr float kFading = 0.88f;   // What a hazard's price is multiplied by with each leg, as it grows less certain.

// The berth that she likes to give a hazard, and how much of its swerve she expects to go on.
constexpr float kBerth = 0.22f;
constexpr float kSwerveShare = 0.7f, kWidestSwerve = 0.45f;

// Negative inside.
float distanceFrom(const Outline& shape, Vec2 offset) {
  const Vec2 beyond = glm::abs(Vec2{glm::dot(offset, shape.xAxis), glm::dot(offset, shape.yAxis())}) - shape.halfSize;
  return glm::length(glm::max(beyond, Vec2{0})) + std::min(std::max(beyond.x, beyond.y), 0.f) - shape.radius;
}

}  // namespace

RoutePlanner::Route RoutePlanner::plan(const Flight& flight, const Goal& goal, std::span<const Thing> things) {
  flight_ = flight;
  pitch_ = flight.stride * kStepsInALeg;
  legSeconds_ = gameClock().stepLength() * kStepsInALeg;
  // The last point on each side may lie beyond the zone: heading for it takes her to the very edge.
  zone_ = {glm::min(glm::ivec2(glm::round((flight.zone.min - flight.position) / pitch_)), 0),
           glm::max(glm::ivec2(glm::round((flight.zone.max - flight.position) / pitch_)), 0)};
  costs_.resize((kLegs + 1) * (2 * kLegs + 1) * (2 * kLegs + 1));

  for (int leg = kLegs; leg >= 1; --leg) {
    priceDistance(leg, goal);
    for (const Thing& thing : things) {
      if (thing.harm > 0 && thing.age >= kReactionTime) priceHazard(leg, thing);
    }
    if (leg < kLegs) addCheapestWayOn(leg);
  }
  const Heading first = cheapestFrom(0, {0, 0});
  return {first, cheapestFrom(1, first)};
}

RoutePlanner::Reach RoutePlanner::reachAfter(int leg) const {
  return {glm::max(zone_.min, -leg), glm::min(zone_.max, leg)};
}

Vec2 RoutePlanner::pointAt(int leg, glm::ivec2 cell) const {
  const Vec2 blown = flight_.drift * static_cast<float>(leg * kStepsInALeg);
  return glm::clamp(flight_.position + Vec2(cell) * pitch_ + blown, flight_.zone.min, flight_.zone.max);
}

float& RoutePlanner::cost(int leg, glm::ivec2 cell) {
  constexpr int kSide = 2 * kLegs + 1;
  return costs_[(leg * kSide + cell.y + kLegs) * kSide + cell.x + kLegs];
}

void RoutePlanner::priceDistance(int leg, const Goal& goal) {
  const Vec2 wanted = goal.position + goal.velocity * (legSeconds_ * static_cast<float>(leg));
  const auto [min, max] = reachAfter(leg);
  std::array<float, 2 * kLegs + 1> columns;
  for (int x = min.x; x <= max.x; ++x) {
    columns[x + kLegs] = std::abs(pointAt(leg, {x, 0}).x - wanted.x) * kSidewaysPrice;
  }
  for (int y = min.y; y <= max.y; ++y) {
    const float aside = std::abs(pointAt(leg, {0, y}).y - wanted.y);
    const float row = aside + (aside > goal.leeway ? kMissPrice : 0);
    for (int x = min.x; x <= max.x; ++x) cost(leg, {x, y}) = row + columns[x + kLegs];
  }
}

void RoutePlanner::priceHazard(int leg, const Thing& hazard) {
  const float seconds = legSeconds_ * static_cast<float>(leg);
  Outline shape = hazard.after(seconds);
  shape.radius += flight_.radius;
  const float berth = kBerth + std::min(hazard.swerve * kSwerveShare * seconds, kWidestSwerve);
  // It counts all along its way during the leg, or a fast shot would slip between two legs.
  const Vec2 sweep = (hazard.velocity - Vec2{0, hazard.fall * seconds}) * (legSeconds_ / 2);
  const float perSweep = 1 / std::max(glm::dot(sweep, sweep), 1e-6f);

  const Bounds box = shape.bounds();
  const Vec2 margin = glm::abs(sweep) + berth;
  const Vec2 origin = flight_.position + flight_.drift * static_cast<float>(leg * kStepsInALeg);
  const Reach reach = reachAfter(leg);
  const auto min = glm::max(reach.min, glm::ivec2(glm::ceil((box.min - margin - origin) / pitch_)));
  const auto max = glm::min(reach.max, glm::ivec2(glm::floor((box.max + margin - origin) / pitch_)));
  const float weight = hazard.harm * std::pow(kFading, static_cast<float>(leg));

  for (int y = min.y; y <= max.y; ++y) {
    for (int x = min.x; x <= max.x; ++x) {
      const Vec2 offset = pointAt(leg, {x, y}) - shape.center;
      const float gap = distanceFrom(shape, offset - sweep * std::clamp(glm::dot(offset, sweep) * perSweep, -1.f, 1.f));
      if (gap >= berth) continue;
      // Deeper costs more, so that there is always a way out.
      const float closeness = 1 - gap / berth;
      cost(leg, {x, y}) += weight * (gap > 0 ? kBrushPrice * closeness * closeness : kHitPrice * (1 - gap));
    }
  }
}

void RoutePlanner::addCheapestWayOn(int leg) {
  const auto [min, max] = reachAfter(leg);
  const Reach next = reachAfter(leg + 1);
  std::array<float, 2 * kLegs + 1> columns;
  for (int y = min.y; y <= max.y; ++y) {
    const int below = std::max(y - 1, next.min.y), above = std::min(y + 1, next.max.y);
    for (int x = next.min.x; x <= next.max.x; ++x) {
      columns[x + kLegs] = std::min({cost(leg + 1, {x, below}), cost(leg + 1, {x, y}), cost(leg + 1, {x, above})});
    }
    for (int x = min.x; x <= max.x; ++x) {
      const int left = std::max(x - 1, next.min.x), right = std::min(x + 1, next.max.x);
      const float moving = std::min({columns[left + kLegs], columns[x + kLegs], columns[right + kLegs]});
      cost(leg, {x, y}) += std::min(cost(leg + 1, {x, y}), moving + kMovePrice);
    }
  }
}

Heading RoutePlanner::cheapestFrom(int leg, glm::ivec2 cell) {
  const Reach next = reachAfter(leg + 1);
  Heading best{0};
  float lowest = cost(leg + 1, cell) - kMovePrice;
  for (const int y : {0, 1, -1}) {
    for (const int x : {0, -1, 1}) {
      const glm::ivec2 to = cell + Heading{x, y};
      if (to != glm::clamp(to, next.min, next.max) || cost(leg + 1, to) >= lowest) continue;
      lowest = cost(leg + 1, to);
      best = {x, y};
    }
  }
  return best;
}

}  // namespace lark
