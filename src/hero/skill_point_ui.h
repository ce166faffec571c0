#pragma once

#include "platform/scene/schema.h"

namespace lark {

// The HUD's bar of skill points.
struct SkillPointUI : Component {
  bool SP_Break = true;  // Asks for a redraw.

  void describe(Schema& s) override { FIELDS(s, SP_Break); }
};

}  // namespace lark
