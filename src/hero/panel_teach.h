#pragma once

#include <array>

#include "platform/scene/component.h"

namespace lark {

// The tutorial's tips. Time stands still until the one that is up is closed.
struct PanelTeach : Component {
  std::array<ObjectRef, 3> tips;
  bool T01start = false, T02start = false, T03start = false;  // Which was shown last.

  // Brings up the panel with tip 1, 2 or 3, and stops time.
  void showTip(int number);

  void describe(Schema& s) override;
  void onFrame(float dt) override;
};

}  // namespace lark
