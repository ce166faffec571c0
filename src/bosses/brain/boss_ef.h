#pragma once

#include <array>

#include "platform/assets/asset_names.h"
#include "platform/scene/component.h"

namespace lark {

// The cues of a boss's entrance, each once and after its own delay. A delay of 0 leaves out a warning or sound.
struct BossEf : Component {
  float CamShakeTime = 0;
  int CamShakeNum = 0;
  std::array<float, 2> warningTimes{}, soundTimes{};
  std::array<SoundName, 2> sounds;
  bool isstart = true;

  void describe(Schema& s) override;
  void onFrame(float dt) override;
};

}  // namespace lark
