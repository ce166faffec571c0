#include "playtest/pilot/sight.h"

#include <cmath>

#include "core/stages.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/system/clock.h"

namespace lark {
namespace {

constexpr float kGravity = 9.81f;
// Anything faster has jumped rather than flown.
constexpr float kFastest = 25;
// Things don't swell or turn for ever: a swipe or a blast is over in about this long.
constexpr float kLongestChange = 0.4f;
// A picture reaches this far beyond its collider, so it shows before that does.
constexpr float kOverhang = 0.2f;

Bounds viewOfPlay() {
  const Camera& camera = mainCamera();
  const float distance = camera.worldToViewport({0, 0, kPlayDepth}).z;
  return {Vec2(camera.viewportToWorld({0, 0, distance})), Vec2(camera.viewportToWorld({1, 1, distance}))};
}

bool shows(const Bounds& view, const Bounds& box) {
  return box.max.x + kOverhang > view.min.x && box.min.x - kOverhang < view.max.x &&
         box.max.y + kOverhang > view.min.y && box.min.y - kOverhang < view.max.y;
}

void compare(Thing& now, const Thing& before, float elapsed) {
  const Outline &is = now.outline, &was = before.outline;
  now.age = before.age + elapsed;
  now.velocity = (is.center - was.center) / elapsed;
  if (glm::length(now.velocity) > kFastest) now.velocity = Vec2{0};
  now.growth = glm::max(is.halfSize + is.radius - was.halfSize - was.radius, Vec2{0}) / elapsed;
  now.spin = std::atan2(glm::dot(is.xAxis, was.yAxis()), glm::dot(is.xAxis, was.xAxis)) / elapsed;

  const Body* body = now.collider->object().findUpward<Body>();
  if (body && body->isFree() && body->velocity.y != 0) now.fall = body->gravity * kGravity;
  // What was measured is its speed half-way between the two looks.
  now.velocity.y -= now.fall * elapsed / 2;
  if (before.age == 0) return;
  const Vec2 expected = before.velocity - Vec2{0, before.fall * elapsed};
  now.swerve = std::max(glm::distance(now.velocity, expected), before.swerve * 0.8f);
}

}  // namespace

Outline Thing::after(float seconds) const {
  Outline later = outline;
  later.center += velocity * seconds - Vec2{0, fall * seconds * seconds / 2};
  if (outline.halfSize == Vec2{0}) {
    later.radius += growth.x * std::min(seconds, kLongestChange);
    return later;
  }
  later.halfSize += growth * std::min(seconds, kLongestChange);
  if (const float turn = spin * seconds; turn != 0) {
    later.xAxis = outline.xAxis * std::cos(turn) + outline.yAxis() * std::sin(turn);
  }
  return later;
}

void Sight::look() {
  const auto elapsed = static_cast<float>(gameClock().now() - lastLook_);
  lastLook_ = gameClock().now();
  view_ = viewOfPlay();

  things_.clear();
  for (Collider* collider : physics().colliders()) {
    if (!shows(view_, collider->bounds())) continue;
    if (const Nature nature = natureOf(*collider); nature.matters()) notice(*collider, nature, elapsed);
  }
  remembered_.clear();
  for (const Thing& thing : things_) {
    remembered_.emplace(thing.collider.get(), Memory{thing.collider->object().activation(), thing});
  }
}

void Sight::notice(Collider& collider, const Nature& nature, float elapsed) {
  Thing& thing = things_.emplace_back(Thing{nature, collider, collider.outline()});
  const auto found = remembered_.find(&collider);
  if (found == remembered_.end() || elapsed <= 0) return;
  // The pool may have made a new thing of the old one.
  const auto& [activation, before] = found->second;
  if (before.collider && activation == collider.object().activation()) compare(thing, before, elapsed);
}

}  // namespace lark
