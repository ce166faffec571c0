#pragma once

#include <optional>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace lark {

// Lets an object fall, fly and land. It carries the object's colliders and those of descendants without a body of
// their own, and its object hears of their contacts too. Moving the object by hand keeps the velocity.
class Body final : public Component {
 public:
  // A kinematic body moves only when it is moved: each step takes its velocity away. Any other body is free.
  bool kinematic = false;
  Vec2 velocity{0};
  // Times the world's 9.81.
  float gravity = 1;

  bool isFree() const { return !kinematic && isRunning(); }

  // From rest, whatever it was doing.
  void launch(Vec2 newVelocity) { velocity = newVelocity; }
  void addVelocity(Vec2 change) { velocity += change; }
  // Arrives when the bodies next move, after the step handlers.
  void moveTo(Vec3 position) { destination_ = position; }

  void describe(Schema& s) override;
  // A pooled body begins its next life at rest.
  void onDisable() override;

 private:
  friend class Physics;

  void advance(float dt);
  // Moves it out of something solid, and takes away the speed with which it ran into that.
  void pushOut(Vec2 normal, float depth);

  std::optional<Vec3> destination_;
};

}  // namespace lark
