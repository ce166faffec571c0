#pragma once

#include "platform/math/vectors.h"
#include "platform/scene/component.h"
#include "platform/system/service.h"

namespace lark {

// How a camera maps the world onto a screen. A screen point is in pixels from the bottom left, and its z is the
// distance in front of the camera.
struct Projection {
  Vec3 eye{0};
  Quat fromWorld = kNoTurn;
  Vec2 screenSize{1};
  bool perspective = false;
  // Pixels to a unit; under perspective, at distance 1.
  float zoom = 1;

  float zoomAt(float distance) const { return perspective ? zoom / distance : zoom; }
  Vec3 toScreen(Vec3 world) const;
  Vec3 toWorld(Vec3 screenPoint) const;
};

// Looks along its object's z axis. The perspective camera shows the world, the orthographic one the canvases.
class Camera : public Component {
 public:
  static constexpr float kUiHeight = 10;

  bool orthographic = false;
  // Perspective: in degrees, from bottom to top.
  float fieldOfView = 60;
  // Orthographic: the units from bottom to top.
  float height = kUiHeight;
  Color background{0.58f, 0.85f, 0.97f, 1};

  void describe(Schema& s) override;
  void onEnable() override;

  Projection projection(Vec2 screenSize) const;

  Vec3 worldToScreen(Vec3 world) const;
  Vec3 screenToWorld(Vec3 screenPoint) const;
  // A viewport point is a screen point with (1, 1) at the top right.
  Vec3 worldToViewport(Vec3 world) const;
  Vec3 viewportToWorld(Vec3 viewportPoint) const;
};

// The cameras that were enabled last.
struct Cameras : Service<Cameras> {
  Ref<Camera> world, ui;
};

// Each is a fault if the scene has no such camera.
Camera& mainCamera();
Camera& uiCamera();

// Whether the main camera sees that point.
bool isOnScreen(Vec3 world);

}  // namespace lark
