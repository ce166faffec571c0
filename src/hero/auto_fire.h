#pragma once

#include "platform/scene/schema.h"

namespace lark {

// The switch that keeps the main weapon firing.
struct AutoFire : Component {
  static inline Ref<AutoFire> _AutoFire;

  bool Offing = true;

  // Off in a layout without the switch.
  static bool isOn() { return _AutoFire && !_AutoFire->Offing; }

  void describe(Schema& s) override { FIELDS(s, Offing); }
  void onLoad() override { _AutoFire = this; }
};

}  // namespace lark
