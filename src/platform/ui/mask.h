#pragma once

#include "platform/ui/touchable.h"

namespace lark {

// Keeps the pointer and the focus from whatever is drawn beneath its box. It shows nothing itself.
class Mask : public Touchable {
 public:
  // While it is up, the whole game gets no input at all.
  bool blocksKeys = false;

  void describe(Schema& s) override;
  void onEnable() override;
};

}  // namespace lark
