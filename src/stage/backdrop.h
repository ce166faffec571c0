#pragma once

#include <array>

#include "platform/scene/component.h"

namespace lark {

class Sprite;

// Cross-fades between its scenes. The layers of two backdrops would interleave by depth, so a new one has the older
// ones play "Covered".
struct Backdrop : Component {
  std::array<Ref<Sprite>, 3> scenes;
  int shown = 1;  // From 1; 0 is none of them.

  void describe(Schema& s) override;
  void onStart() override;
  void onFrame(float dt) override;
};

// Stays at x = 0 while its piece scrolls by: the ground, the weather.
struct FollowsView : Component {
  void onStep(float dt) override;
};

}  // namespace lark
