/*
 * Places widgets against their parent's box and converts points between screen, canvas and local
 * space. layOut sets the object's anchor point to where the pivot falls in the parent, while area
 * gives the box as seen from the object. An object without a Rect passes on its parent's box, so
 * the search may climb as far as the canvas.
 */
#include "platform/ui/rect.h"

#include "platform/render/canvas.h"
#include "platform/scene/object.h"
#include "platform/scene/schema.h"
#include "platform/system/log.h"

namespace lark {
namespace {

Area parentArea(const Object& widget) {
  return widget.parent() ? areaOf(*widget.parent()) : Area::around(Vec2(0), Canvas::size());
}

const Object& canvasOf(const Object& widget) {
  const Canvas* canvas = widget.findUpward<Canvas>();
  if (!canvas) fault(widget.path() + " is not on a canvas");
  return canvas->object();
}

}  // namespace

void Rect::describe(Schema& s) { FIELDS(s, size, anchor, pivot, stretch, margin); }

Area Rect::area() const {
  const Vec2 extent = stretch == Stretch::none ? size : placeInParent().size();
  // The pivot is the origin: a size of 200 by 100 with pivot (0.5, 0) runs from (-100, 0) to (100,
  // 100).
  return {-pivot * extent, (1.0f - pivot) * extent};
}

void Rect::layOut() { object().setAnchorPoint(placeInParent().at(pivot)); }

Area Rect::placeInParent() const {
  const Area parent = parentArea(object());
  const Vec2 corner = parent.at(anchor) - pivot * size;
  Area place{corner, corner + size};
  const auto stretchAlong = [&](int axis) {
    // Only this axis is replaced. A parent from -400 to 400 with a margin of 20 gives -380 to 380.
    place.min[axis] = parent.min[axis] + margin[axis];
    place.max[axis] = parent.max[axis] - margin[axis];
  };
  if (stretch == Stretch::x || stretch == Stretch::both) stretchAlong(0);
  if (stretch == Stretch::y || stretch == Stretch::both) stretchAlong(1);
  return place;
}

Area areaOf(const Object& widget) {
  const Rect* rect = widget.find<Rect>();
  return rect ? rect->area() : parentArea(widget);
}

Vec2 screenCentreOf(const Object& widget) {
  const Vec3 centre = widget.placement().point({areaOf(widget).centre(), 0});
  return Canvas::toScreen(canvasOf(widget).toLocal(centre));
}

Vec2 screenToLocal(const Object& widget, Vec2 screenPoint) {
  return widget.toLocal(screenToCanvasWorld(widget, screenPoint));
}

Vec3 screenToCanvasWorld(const Object& widget, Vec2 screenPoint) {
  return canvasOf(widget).placement().point({Canvas::fromScreen(screenPoint), 0});
}

}  // namespace lark
