#include "platform/physics/body.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/scene/schema.h"

namespace lark {
namespace {

constexpr float kGravity = 9.81f;
// The sliding speed that is lost for each unit of speed with which a body presses on a surface.
constexpr float kFriction = 0.6f;

}  // namespace

void Body::describe(Schema& s) {
  FIELDS(s, kinematic, velocity, gravity);
  METHODS(s, launch, addVelocity);
}

void Body::onDisable() {
  velocity = Vec2{0};
  destination_.reset();
}

void Body::advance(float dt) {
  if (destination_) object().setPosition(*destination_);
  destination_.reset();
  if (kinematic) {
    velocity = Vec2{0};
  } else {
    velocity.y -= kGravity * gravity * dt;
    object().moveBy(Vec3{velocity * dt, 0});
  }
}

void Body::pushOut(Vec2 normal, float depth) {
  object().moveBy(Vec3{normal * depth, 0});
  const float impact = -glm::dot(velocity, normal);
  if (impact <= 0) return;
  const Vec2 surface{-normal.y, normal.x};
  const float slide = glm::dot(velocity, surface);
  velocity = surface * (slide - std::clamp(slide, -kFriction * impact, kFriction * impact));
}

}  // namespace lark
