#pragma once

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace lark {

// Everything below it is drawn over the world by the UI camera, in tree order. It keeps its object placed and scaled
// so that its children's units are canvas pixels, y up, from the centre of the screen.
class Canvas : public Component {
 public:
  static constexpr Vec2 kDesignSize{1920, 1080};

  // The design size, made wider or taller to have the screen's shape.
  static Vec2 size();
  static Vec2 fromScreen(Vec2 screenPoint);
  static Vec2 toScreen(Vec2 canvasPoint);

  void onLoad() override { fit(); }
  void onEnable() override { fit(); }
  void onStart() override { fit(); }
  void onFrame(float /*dt*/) override { fit(); }

 private:
  void fit();
};

}  // namespace lark
