#pragma once

#include "platform/assets/asset_names.h"
#include "platform/ui/touchable.h"

namespace lark {

// An on-screen stick that gives the touch axes "Horizontal" and "Vertical". A fixed one stays in its box. A floating
// one appears wherever a finger lands on the left of the screen.
class TouchStick : public Touchable {
 public:
  bool floating = false;
  // The share of the screen's width in which a floating stick can be put down.
  float reach = 0.5f;
  // How far the knob goes, in canvas pixels.
  float travel = 110;
  // As a share of `travel`.
  float deadZone = 0.12f;
  PictureName basePicture, knobPicture;
  float baseSize = 320, knobSize = 150;

  void describe(Schema& s) override;
  void onDisable() override { letGo(); }
  void draw(Painter& painter) const override;

  bool covers(Vec2 point) const override;
  bool onPointerDown(Vec2 point) override;
  void onPointerMove(Vec2 point) override;
  void onPointerUp(Vec2 /*point*/) override { letGo(); }
  void onPointerLost() override { letGo(); }

 private:
  void tiltTo(Vec2 tilt);
  void letGo();

  bool held_ = false;
  Vec2 centre_{0};
  Vec2 tilt_{0};
};

}  // namespace lark
