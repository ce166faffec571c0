#pragma once

#include <array>

#include "platform/scene/schema.h"

namespace lark {

// Named for chapter, stage and, where a stage has several, the boss or its form.
// clang-format off
enum class BossFlag {
  boss1_1death, boss1_2death, boss1_3death,
  boss2_1death, boss2_2death, boss2_3death,
  boss3_1death, boss3_2death, boss3_3death,
  boss4_1death, boss4_2death, boss4_3death,
  boss5_1death, boss5_1_2death, boss5_1_3death,
  boss5_2death, boss5_2_2death, boss5_2_3death,
  boss5_3death, boss5_3_2death, boss5_3_2_2death, boss5_3_3death, boss5_3_3_2death, boss5_3_4death,
  boss6_1death, boss6_2death, boss6_3death,
  boss7_1death, boss7_2death, boss7_3death, boss7_3_2death,
  boss8_1death, boss8_1_2death, boss8_1_3death,
  boss8_2death, boss8_2_2death, boss8_2_3death, boss8_2_4death,
  boss8_3death, boss8_3_2death, boss8_3_3death, boss8_3_4death, boss8_3_5_2death, boss8_3_5death,
};
// clang-format on

// Which bosses have died in this battle.
class BossFlags {
 public:
  bool& operator[](BossFlag flag) { return flags_[static_cast<int>(flag)]; }
  bool operator[](BossFlag flag) const { return flags_[static_cast<int>(flag)]; }
  void clear() { flags_ = {}; }

  // Lists each flag as a field of the owner.
  void describeIn(Schema& s) {
    for (std::size_t i = 0; i < flags_.size(); ++i) s.field(enumName(static_cast<BossFlag>(i)), flags_[i]);
  }

 private:
  std::array<bool, static_cast<int>(BossFlag::boss8_3_5death) + 1> flags_{};
};

}  // namespace lark
