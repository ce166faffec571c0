/*
 * Describes a rectangle by two corners, and counts the edges at `min` as inside but those at `max`
 * as outside, so areas side by side never both contain a point.
 */
#pragma once

#include "platform/math/vectors.h"

namespace lark {

// An upright rectangle.
struct Area {
  Vec2 min{0}, max{0};

  static Area around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) / 2.0f; }
  // (0, 0) is `min` and (1, 1) is `max`.
  Vec2 at(Vec2 fraction) const { return min + size() * fraction; }
  // The negation makes an area with a coordinate that is not a number empty as well.
  bool isEmpty() const { return !(min.x < max.x && min.y < max.y); }
  bool contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }

  Area grown(Vec2 margin) const { return {min - margin, max + margin}; }
  // For areas that lie apart, `min` ends up beyond `max`, and isEmpty tells so.
  Area within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

}  // namespace lark
