#pragma once

#include "core/game.h"
#include "platform/ui/button.h"

namespace lark {

// On the clear panel: gives back the button that leaving the last battle disabled.
struct PanelWin : Component {
  void onEnable() override { game().Win_Next->setEnabled(true); }
};

}  // namespace lark
