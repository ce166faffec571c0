#pragma once

#include <vector>

#include "platform/render/graphic.h"

namespace lark {

// A fading ribbon along the way that its object has come.
class Trail : public Graphic {
 public:
  // How many seconds of the way it shows.
  float time = 0.3f;
  float width = 0.1f, endWidth = 0;
  bool additive = false;

  void clear() { points_.clear(); }

  void describe(Schema& s) override;
  void onEnable() override { clear(); }
  void onAfterFrame(float dt) override;
  void draw(Painter& painter) const override;
  void warm(Painter& painter) const override;

 private:
  struct Point {
    Vec3 position;
    double time;
  };

  std::vector<Point> points_;  // Oldest first.
};

}  // namespace lark
