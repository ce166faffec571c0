#pragma once

#include <vector>

#include "platform/render/graphic.h"

namespace lark {

// Base of the widgets that take a finger or the mouse. The topmost one under a press gets it, and keeps that pointer
// until it lifts. Register a new kind with the bases `Touchable, Graphic`. Points are screen points.
class Touchable : public Graphic {
 public:
  virtual bool covers(Vec2 point) const;

  // False turns the pointer down. It still reaches nothing beneath.
  virtual bool onPointerDown(Vec2 /*point*/) { return false; }
  virtual void onPointerMove(Vec2 /*point*/) {}
  virtual void onPointerUp(Vec2 /*point*/) {}
  // Instead of `onPointerUp` when the pointer is taken away. A widget that is switched off is told neither.
  virtual void onPointerLost() {}
};

// The running ones of every canvas, from the bottom to the top.
std::vector<Touchable*> touchablesInDrawOrder();

}  // namespace lark
