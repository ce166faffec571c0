#pragma once

#include "platform/scene/schema.h"

namespace lark {

// The single-level run's chain of backgrounds.
class BGUnit_One : public Component {
 public:
  void Init() {}
  // One frame of the chain.
  void StartBGONE() {}

  void describe(Schema& s) override { METHODS(s, Init, StartBGONE); }
};

}  // namespace lark
