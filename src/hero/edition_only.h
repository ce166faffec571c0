#pragma once

#include "platform/scene/component.h"

namespace lark {

// Keeps its object to the touch editions, or out of them.
struct EditionOnly : Component {
  bool touch = false;

  void describe(Schema& s) override;
  void onStart() override;
};

}  // namespace lark
