#pragma once

#include "platform/scene/component.h"

namespace lark {

// Keeps its object's -x axis pointing at the heroine.
struct ToHero : Component {
  void onFrame(float dt) override;
};

// Starts each of its object's particles turned as `obj` is.
struct Particle_Rot : Component {
  ObjectRef obj;

  void describe(Schema& s) override;
  void onFrame(float dt) override;
};

// Xiayu: rain. It holds off for `Times` seconds, then falls and holds off by turns for as long again.
struct EF_xiayu : Component {
  float Times = 60;  // Left in this phase.
  float IntTime = 0;
  bool isplay = false;

  void describe(Schema& s) override;
  void onStart() override { IntTime = Times; }
  void onFrame(float dt) override;
};

}  // namespace lark
