#include "platform/render/trail.h"

#include <algorithm>
#include <utility>

#include "platform/render/painter.h"
#include "platform/scene/schema.h"
#include "platform/system/clock.h"

namespace lark {

void Trail::describe(Schema& s) {
  Graphic::describe(s);
  FIELDS(s, time, width, endWidth, additive);
  METHODS(s, clear);
}

void Trail::onAfterFrame(float /*dt*/) {
  const double now = gameClock().now();
  const Vec3 position = object().position();
  if (points_.empty() || points_.back().position != position) points_.push_back({position, now});
  // One point past the end stays, for the last stretch to fade toward.
  while (points_.size() > 1 && now - points_[1].time >= time) points_.erase(points_.begin());
}

// A square of its width, which is near the size of each stretch of it.
void Trail::warm(Painter& painter) const {
  const float half = width / 2;
  painter.quad(kStreakPicture, {Vec3(-half, -half, 0), Vec3(half, -half, 0), Vec3(half, half, 0), Vec3(-half, half, 0)},
               {.additive = additive});
}

void Trail::draw(Painter& painter) const {
  if (points_.size() < 2 || time <= 0) return;
  const Placement head = std::exchange(painter.state.placement, {});
  const float scale = glm::length(head.y);
  const std::size_t last = points_.size() - 1;
  // The object is drawn a little behind its last step, and so is the ribbon's head.
  const auto position = [&](std::size_t i) { return i >= last ? head.origin : points_[i].position; };
  const auto age = [&](std::size_t i) { return std::min<float>(1, (gameClock().now() - points_[i].time) / time); };
  const auto side = [&](std::size_t i) {
    const Vec3 along = directionOf(position(i + 1) - position(i > 0 ? i - 1 : 0));
    return Vec3(-along.y, along.x, 0) * glm::mix(width, endWidth, age(i)) * scale / 2.0f;
  };
  for (std::size_t i = 1; i <= last; ++i) {
    const Vec3 newer = position(i), older = position(i - 1);
    painter.quad(kStreakPicture, {newer - side(i), older - side(i - 1), older + side(i - 1), newer + side(i)},
                 {.additive = additive, .part = {{age(i), 0}, {age(i - 1), 1}}});
  }
}

}  // namespace lark
