#pragma once

#include "platform/scene/component.h"

namespace lark {

class Slider;

// The HUD's bar of skill points. It is as long as the heroine's store of them is large.
struct SkillPointUI : Component {
  Ref<Slider> SPbar, SPbarBg;
  bool SPBG_Break = true;  // Asks for a resize.
  bool SP_Break = true;    // Asks for a redraw.

  void describe(Schema& s) override;
  // The shop and the single-level run change her store while the HUD is away.
  void onEnable() override { SPBG_Break = SP_Break = true; }
  void onFrame(float dt) override;
};

}  // namespace lark
