#pragma once

#include <array>

#include "platform/scene/component.h"

namespace lark {

class Body;

// Loose things in the scenery, which a boss's stamp kicks into the air.
struct BG_TrapUnit : Component {
  static inline Ref<BG_TrapUnit> _BG_TrapUnit;  // The latest to be created.

  std::array<Ref<Body>, 4> bodies;
  float Force_xMix = -7, Force_xMax = 7, Force_yMix = 5, Force_yMax = 10;

  void describe(Schema& s) override;
  void onCreate() override { _BG_TrapUnit = this; }
  void StartJump();
};

}  // namespace lark
