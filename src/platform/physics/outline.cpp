#include "platform/physics/outline.h"

#include <cmath>
#include <initializer_list>
#include <limits>

namespace lark {
namespace {

constexpr float kTiny = 1e-6f;
constexpr float kFar = std::numeric_limits<float>::max();

bool isCircle(const Outline& shape) { return shape.halfSize == Vec2{0}; }

// How far the core reaches from its centre along a direction.
float reachAlong(const Outline& shape, Vec2 direction) {
  return std::abs(glm::dot(shape.xAxis, direction)) * shape.halfSize.x +
         std::abs(glm::dot(shape.yAxis(), direction)) * shape.halfSize.y;
}

// From the nearest point of the core to `point`; zero inside it.
Vec2 offsetFromCore(const Outline& shape, Vec2 point) {
  const Vec2 fromCenter = point - shape.center;
  const Vec2 local{glm::dot(fromCenter, shape.xAxis), glm::dot(fromCenter, shape.yAxis())};
  const Vec2 outside = local - glm::clamp(local, -shape.halfSize, shape.halfSize);
  return shape.xAxis * outside.x + shape.yAxis() * outside.y;
}

Vec2 shorter(Vec2 a, Vec2 b) { return glm::dot(a, a) <= glm::dot(b, b) ? a : b; }

Vec2 offsetToNearestCorner(const Outline& from, const Outline& to) {
  const Vec2 x = to.xAxis * to.halfSize.x, y = to.yAxis() * to.halfSize.y;
  return shorter(shorter(offsetFromCore(from, to.center + x + y), offsetFromCore(from, to.center + x - y)),
                 shorter(offsetFromCore(from, to.center - x + y), offsetFromCore(from, to.center - x - y)));
}

// The widest gap along any side of the two cores. It is exact when they overlap.
Gap gapAlongSides(const Outline& a, const Outline& b) {
  Gap widest{-kFar, {0, 1}};
  for (const Vec2 axis : {b.yAxis(), b.xAxis, a.yAxis(), a.xAxis}) {
    const float apart = glm::dot(a.center - b.center, axis);
    const float distance = std::abs(apart) - reachAlong(a, axis) - reachAlong(b, axis);
    if (distance > widest.distance) widest = {distance, apart < 0 ? -axis : axis};
  }
  return widest;
}

Gap gapBetweenCores(const Outline& a, const Outline& b) {
  Vec2 offset;
  if (isCircle(a)) {
    offset = offsetFromCore(b, a.center);
  } else if (isCircle(b)) {
    offset = -offsetFromCore(a, b.center);
  } else if (const Gap gap = gapAlongSides(a, b); gap.distance <= 0) {
    return gap;
  } else {
    // Rectangles that lie apart are nearest at a corner of one of them.
    offset = shorter(offsetToNearestCorner(b, a), -offsetToNearestCorner(a, b));
  }
  const float distance = glm::length(offset);
  return distance > kTiny ? Gap{distance, offset / distance} : gapAlongSides(a, b);
}

}  // namespace

Gap gapBetween(const Outline& a, const Outline& b) {
  Gap gap = gapBetweenCores(a, b);
  gap.distance -= a.radius + b.radius;
  return gap;
}

}  // namespace lark
