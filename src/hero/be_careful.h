#pragma once

#include "platform/scene/component.h"

namespace lark {

// A marker in the scenery. As it scrolls into view it raises the HUD's caution sign, once.
struct BeCareful : Component {
  void onFrame(float dt) override;
};

}  // namespace lark
