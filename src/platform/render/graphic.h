#pragma once

#include <optional>

#include "platform/render/area.h"
#include "platform/scene/component.h"

namespace lark {

class Painter;

// Base of whatever is drawn. `color`, `flash` and `order` reach everything below its object too, so that a cut-out of
// many pieces, or a whole menu, is faded, flashed or brought forward as one.
class Graphic : public Component {
 public:
  Color color;
  // Like `color`, but for this graphic alone.
  Color tint;
  // From 0 to 1: how far it is filled with white.
  float flash = 0;
  // Softens its `flash`, for something that is struck all the time.
  float flashGain = 1;
  // Among things equally far away, higher is in front. It adds to the order of the graphics above.
  int order = 0;
  // Takes no colour, flash or order from the graphics above.
  bool independent = false;

  void describe(Schema& s) override;

  // In its object's own space. The painter already carries the colour and the flash.
  virtual void draw(Painter& /*painter*/) const {}
  // Draws, for a painter that is warming, what it may show later on, if that differs from what it shows now.
  virtual void warm(Painter& painter) const { draw(painter); }
  // A passing look, such as a button's while it is pressed. It colours the whole object, even while disabled.
  virtual Color shade() const { return {}; }
  // A group shows nothing itself, and disabling it hides everything below it.
  virtual bool isGroup() const { return false; }
  // What lies below its object is cut off outside this part of the object's own space.
  virtual std::optional<Area> clipArea() const { return {}; }
  // The part of its object's own space that it fills with no gap, if its colour is solid: what lies behind it there
  // is not drawn.
  virtual std::optional<Area> solidArea(Painter& /*painter*/) const { return {}; }
};

}  // namespace lark
