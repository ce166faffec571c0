/*
 * Turns a collider's settings and its object's placement into an outline in the world, worked out
 * afresh at each call. Both shapes start from placedSquare and then change its half size or
 * radius. Switching a collider on or off enters it in the physics list or takes it out.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/physics.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/object.h"
#include "platform/scene/schema.h"

namespace lark {
namespace {

// The unit square around `center`, as the object's transform lays it in the plane.
Outline placedSquare(const Object& object, Vec2 center) {
  const Placement& placement = object.placement();
  const Vec2 x{placement.x}, y{placement.y};
  const Vec2 scale{glm::length(x), glm::length(y)};
  // The axis needs length 1 even for an object squashed flat: without an x extent, y turned
  // clockwise by a quarter stands in, and without either the world's x axis does.
  const Vec2 xAxis = scale.x > 0 ? x / scale.x : scale.y > 0 ? Vec2{y.y, -y.x} / scale.y : Vec2{1, 0};
  return {Vec2{placement.origin} + x * center.x + y * center.y, xAxis, scale * 0.5f};
}

}  // namespace

void Collider::describe(Schema& s) { FIELDS(s, trigger, center); }

void Collider::onEnable() { physics().add(*this); }

void Collider::onDisable() { physics().remove(*this); }

Outline BoxCollider::outline() const {
  Outline shape = placedSquare(object(), center);
  shape.halfSize *= glm::abs(size);
  return shape;
}

void BoxCollider::describe(Schema& s) {
  Collider::describe(s);
  FIELDS(s, size);
}

Outline CapsuleCollider::outline() const {
  Outline shape = placedSquare(object(), center);
  const Vec2 scale = shape.halfSize * 2.f;
  const int along = horizontal ? 0 : 1, across = 1 - along;
  const bool isCircle = height <= 2 * radius;
  shape.radius = std::abs(radius) * (isCircle ? std::max(scale.x, scale.y) : scale[across]);
  shape.halfSize = Vec2{0};
  // The round ends count towards `height`: 3 with a radius of 0.5 at scale 1 leaves 1.5 - 0.5 = 1
  // on each side of the centre. An uneven scale can make the ends longer than the whole, and the
  // core is then a point.
  if (!isCircle) shape.halfSize[along] = std::max(0.f, height * scale[along] / 2 - shape.radius);
  return shape;
}

void CapsuleCollider::describe(Schema& s) {
  Collider::describe(s);
  FIELDS(s, radius, height, horizontal);
}

void setCollidersEnabled(Object& object, bool enabled) {
  for (const auto& component : object.components()) {
    if (component->type().is(kTypeKey<Collider>)) component->setEnabled(enabled);
  }
}

}  // namespace lark
