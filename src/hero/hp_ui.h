#pragma once

#include "platform/scene/schema.h"

namespace lark {

// The HUD's row of hearts.
struct HPUI : Component {
  bool CanHp = true;  // Asks for a redraw.

  void describe(Schema& s) override { FIELDS(s, CanHp); }
};

}  // namespace lark
