#pragma once

#include "platform/math/vectors.h"

namespace lark {

// An upright rectangle in the x-y plane.
struct Bounds {
  Vec2 min{0}, max{0};

  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
};

// A collider's shape in the world: everything within `radius` of a turned rectangle, the core. A box has no radius,
// a capsule's core is a line and a circle's is a point.
struct Outline {
  Vec2 center{0};
  Vec2 xAxis{1, 0};  // Of length 1.
  Vec2 halfSize{0};
  float radius = 0;

  Vec2 yAxis() const { return {-xAxis.y, xAxis.x}; }
  Bounds bounds() const {
    const Vec2 reach = glm::abs(xAxis) * halfSize.x + glm::abs(yAxis()) * halfSize.y + radius;
    return {center - reach, center + reach};
  }
};

struct Gap {
  float distance;  // Negative by the depth of an overlap.
  Vec2 normal;     // The way in which the first shape gets away from the second soonest.
};

Gap gapBetween(const Outline& a, const Outline& b);

}  // namespace lark
