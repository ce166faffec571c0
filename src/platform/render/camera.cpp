/*
 * Turns world points into screen points and back. A camera builds a fresh Projection from its
 * object's pose and the screen size at each call, and the point and viewport helpers all go
 * through that. Enabling a camera puts it in the shared Cameras slot that mainCamera() or
 * uiCamera() reads.
 */
#include "platform/render/camera.h"

#include <cmath>
#include <glm/ext/quaternion_common.hpp>

#include "platform/render/area.h"
#include "platform/scene/object.h"
#include "platform/scene/schema.h"
#include "platform/system/screen.h"

namespace lark {

Vec3 Projection::toScreen(Vec3 world) const {
  const Vec3 seen = fromWorld * (world - eye);
  if (perspective && seen.z == 0) return Vec3(0);
  return {screenSize / 2.0f + Vec2(seen) * zoomAt(seen.z), seen.z};
}

Vec3 Projection::toWorld(Vec3 screenPoint) const {
  // Undoes the division by distance in toScreen, so under perspective a point with z 0 gives the
  // eye itself.
  const Vec2 across = (Vec2(screenPoint) - screenSize / 2.0f) * (perspective ? screenPoint.z : 1) / zoom;
  return eye + glm::conjugate(fromWorld) * Vec3(across, screenPoint.z);
}

void Camera::describe(Schema& s) { FIELDS(s, orthographic, fieldOfView, height, background); }

void Camera::onEnable() { (orthographic ? Cameras::current().ui : Cameras::current().world) = this; }

Projection Camera::projection(Vec2 screenSize) const {
  // At 60 degrees this is 2 * tan(30°), about 1.155 units at distance 1, so a screen 1080 pixels
  // high gets a zoom of about 935.
  const float unitsHigh = orthographic ? height : 2 * std::tan(fieldOfView / 2 * kRadiansPerDegree);
  return {object().position(), glm::conjugate(object().rotation()), screenSize, !orthographic,
          screenSize.y / unitsHigh};
}

Vec3 Camera::worldToScreen(Vec3 world) const { return projection(screen().size()).toScreen(world); }
Vec3 Camera::screenToWorld(Vec3 screenPoint) const { return projection(screen().size()).toWorld(screenPoint); }
Vec3 Camera::worldToViewport(Vec3 world) const { return worldToScreen(world) / Vec3(screen().size(), 1); }
Vec3 Camera::viewportToWorld(Vec3 viewportPoint) const {
  return screenToWorld(viewportPoint * Vec3(screen().size(), 1));
}

Camera& mainCamera() { return *Cameras::current().world; }
Camera& uiCamera() { return *Cameras::current().ui; }

bool isOnScreen(Vec3 world) { return Area{{0, 0}, screen().size()}.contains(mainCamera().worldToScreen(world)); }

}  // namespace lark
