#pragma once

#include <array>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace lark {

// Places a set of battle buttons: at the left edge for keys, or at the right in the touch layout that the player chose.
class BattleButtonPosition : public Component {
 public:
  // That of the set which was up last.
  static inline Ref<BattleButtonPosition> _BattleButtonPosition;

  void UpdateBtns();

  void describe(Schema& s) override;
  void onLoad() override { _BattleButtonPosition = this; }
  void onEnable() override;
  void onFrame(float dt) override;

 private:
  static constexpr int kButtonCount = 5;
  static constexpr int kTouchLayoutCount = 3;

  struct Place {
    Vec2 position{0};
    float scale = 1;
  };
  using Layout = std::array<Place, kButtonCount>;

  std::array<ObjectRef, kButtonCount> buttons_;
  Layout keyLayout_;
  std::array<Layout, kTouchLayoutCount> touchLayouts_;
};

}  // namespace lark
