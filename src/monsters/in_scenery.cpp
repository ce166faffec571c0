#include "monsters/in_scenery.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/script.h"

namespace lark {
namespace {

// Margins in screens. There is more room above and below, where things wait to fall or to leap.
constexpr Vec2 kNear{0.08f, 0.4f}, kFar{0.6f, 1.5f};

bool isWithin(Vec2 margin, Vec3 position) {
  const Vec3 point = mainCamera().worldToViewport(position);
  return std::abs(point.x - 0.5f) <= 0.5f + margin.x && std::abs(point.y - 0.5f) <= 0.5f + margin.y;
}

}  // namespace

bool InScenery::holds(const Object& object) {
  for (const Object* above = &object; above; above = above->parent()) {
    if (above->find<InScenery>()) return true;
    if (!above->templatePath().empty()) break;
  }
  return false;
}

bool InScenery::isNearView(Vec3 position) { return isWithin(kNear, position); }

bool InScenery::isFarFromView(Vec3 position) { return !isWithin(kFar, position); }

}  // namespace lark
