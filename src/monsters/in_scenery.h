#pragma once

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace lark {

// Marks a piece of scenery. The monsters and pairs written below it keep their places in it, lie still until it has
// carried them to the edge of the screen, and are destroyed once they are far past.
struct InScenery : Component {
  // Whether that object was written into such a piece, rather than spawned there.
  static bool holds(const Object& object);
  static bool isNearView(Vec3 position);
  static bool isFarFromView(Vec3 position);
};

}  // namespace lark
