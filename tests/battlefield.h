#pragma once

#include "hero/test_flight.h"

namespace lark {

// One of the heroine's shots, lying still on its target. `fields` are those of its `Element`.
inline Object& placeShot(const Object& target, const std::string& fields) {
  Object& shot = TestFlight::place(
      "layer: heroShot, tag: BulletPlayer, Body: {kinematic: true}, Element: {enabled: false, " + fields + "}");
  shot.setPosition(target.position());
  return shot;
}

// Lets such a shot touch it for a moment.
inline void shoot(TestGame& play, const Object& target, float power, const std::string& side = "PLAYER") {
  const ObjectRef shot = placeShot(target, "side: " + side + ", Power: " + std::to_string(power));
  play.wait(0.05);
  shot->destroy();
  play.frame();
}

// Level ground across the whole stage, a little above the foot of the screen.
inline void layGround() {
  Object& ground = TestFlight::place("layer: ground, tag: Dimian, BoxCollider: {size: [40, 1], trigger: false}");
  ground.setPosition({0, -2.2f, -7});
}

}  // namespace lark
