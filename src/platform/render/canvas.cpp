/*
 * Fits a design of fixed size to whatever shape the screen has. One scale, worked out from the
 * screen's present size, serves both the conversions of points and fit(), which places the canvas
 * object before the UI camera.
 */
#include "platform/render/canvas.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/system/screen.h"

namespace lark {
namespace {

float screenPixelsPerUnit() {
  const Vec2 ratio = screen().size() / Canvas::kDesignSize;
  // The smaller ratio keeps the whole design visible: a screen of 2560 by 1080 gives min(1.33, 1)
  // = 1, and so a canvas of 2560 by 1080.
  return std::min(ratio.x, ratio.y);
}

}  // namespace

Vec2 Canvas::size() { return screen().size() / screenPixelsPerUnit(); }
Vec2 Canvas::fromScreen(Vec2 screenPoint) { return (screenPoint - screen().size() / 2.0f) / screenPixelsPerUnit(); }
Vec2 Canvas::toScreen(Vec2 canvasPoint) { return canvasPoint * screenPixelsPerUnit() + screen().size() / 2.0f; }

void Canvas::fit() {
  const Camera* camera = Cameras::current().ui.get();
  const Vec3 scale((camera ? camera->height : Camera::kUiHeight) / size().y);
  const Vec3 centre(camera ? Vec2(camera->object().position()) : Vec2(0), 0);
  // Moving it makes every widget work out its place again.
  if (object().localScale() != scale) object().setLocalScale(scale);
  if (object().position() != centre) object().setPosition(centre);
}

}  // namespace lark
