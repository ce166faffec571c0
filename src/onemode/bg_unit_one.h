#pragma once

#include "platform/scene/schema.h"

namespace lark {

// The single-level run's chain of backgrounds.
class BGUnit_One : public Component {
 public:
  int BgNum = 1;  // The background that the run has come to.

  void Init() {}
  // One frame of the chain.
  void StartBGONE() {}

  void describe(Schema& s) override {
    FIELDS(s, BgNum);
    METHODS(s, Init, StartBGONE);
  }
};

}  // namespace lark
