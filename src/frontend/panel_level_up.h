#pragma once

#include "platform/scene/component.h"

namespace lark {

// The upgrade shop.
class PanelLevelUp : public Component {
 public:
  // Marks the upgrades that the player can afford.
  void Button_SetActive() {}
  // Tells the level select whether there are any.
  void TipsOn() {}

  void describe(Schema& s) override;
  void onFrame(float dt) override;
};

}  // namespace lark
