#pragma once

#include "platform/script.h"

namespace lark {

// Spawns each stage's monsters at their intervals.
class UnitManager : public Component {
 public:
  void Init() {}
  void Begin() {}
  void Stop() {}
  void DeletAllTest() { object().destroyChildren(); }
  void DeletPool() {}

  void describe(Schema& s) override { METHODS(s, Init, Begin, Stop, DeletAllTest, DeletPool); }
};

}  // namespace lark
