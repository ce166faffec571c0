#pragma once

#include "platform/render/area.h"
#include "platform/scene/component.h"

namespace lark {

// The box of a widget, in canvas pixels with y up. Its object's local position counts from the anchor, so widgets are
// moved, scaled and turned like any other object.
class Rect : public Component {
 public:
  enum class Stretch { none, x, y, both };

  Vec2 size{100};
  // A point of the parent's box: (0, 0) is bottom left, (1, 1) top right.
  Vec2 anchor{0.5f};
  // The point of its own box that lies on the object.
  Vec2 pivot{0.5f};
  // Along these axes it fills the parent's box, less `margin` at either end, whatever `size` and `anchor` say.
  Stretch stretch = Stretch::none;
  Vec2 margin{0};

  void describe(Schema& s) override;
  void onLoad() override { layOut(); }
  void onEnable() override { layOut(); }
  void onAfterFrame(float /*dt*/) override { layOut(); }

  // In its object's own space.
  Area area() const;
  // Moves the object to its anchor now, rather than at the end of the frame.
  void layOut();

 private:
  Area placeInParent() const;
};

// An object's box in its own space. Without a Rect it has its parent's, and at the top that of the whole canvas.
Area areaOf(const Object& widget);

// Screen points are in pixels from the bottom left, and these objects are on a canvas.
Vec2 screenCentreOf(const Object& widget);
Vec2 screenToLocal(const Object& widget, Vec2 screenPoint);
Vec3 screenToCanvasWorld(const Object& widget, Vec2 screenPoint);

}  // namespace lark
