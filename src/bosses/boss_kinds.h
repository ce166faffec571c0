#pragma once

#include <optional>

#include "bosses/boss_flags.h"
#include "core/camera_shake.h"
#include "core/save_data.h"

namespace lark {

struct BodyScript;
struct BrainScript;

// Named for chapter and stage; a further number marks a further boss of that stage. Assets may give kinds by number.
// clang-format off
enum class ENEMY_TYPE {
  NORMAL_ENEMY, SWING_ENEMY,  // No boss is of these two.
  SWING_BOSS1_1, SWING_BOSS1_2, SWING_BOSS1_3, SWING_BOSS2_1, SWING_BOSS2_2, SWING_BOSS2_3,
  SWING_BOSS3_1, SWING_BOSS3_2, SWING_BOSS3_3, SWING_BOSS4_1, SWING_BOSS4_2, SWING_BOSS4_3,
  SWING_BOSS5_1, SWING_BOSS5_1_2, SWING_BOSS5_1_3, SWING_BOSS5_2, SWING_BOSS5_2_2, SWING_BOSS5_2_3,
  SWING_BOSS5_3, SWING_BOSS5_3_2, SWING_BOSS5_3_3, SWING_BOSS6_1, SWING_BOSS6_2, SWING_BOSS6_3,
  SWING_BOSS5_3_2_2, SWING_BOSS5_3_4, SWING_BOSS5_3_3_2, SWING_BOSS7_1, SWING_BOSS7_2, SWING_BOSS7_3,
  SWING_BOSS8_1, SWING_BOSS8_2, SWING_BOSS8_3, SWING_BOSS7_3_2, SWING_BOSS8_1_2, SWING_BOSS8_1_3,
  SWING_BOSS8_2_2, SWING_BOSS8_2_3, SWING_BOSS8_3_2, SWING_BOSS8_3_3, SWING_BOSS8_3_4,
  SWING_BOSS8_3_5, SWING_BOSS8_3_5_2, SWING_BOSS8_2_4,
};
// clang-format on

// All that sets one kind of boss apart.
struct BossKind {
  ENEMY_TYPE kind;
  const BodyScript& body;
  const BrainScript& brain;

  // Its death.
  BossFlag flag;
  const char* cry = nullptr;
  std::optional<Framing> framing;  // Without one the camera takes a step closer. `Free` leaves it alone.
  int stage = 0;                   // The stage whose last boss it is.
  std::optional<SaveKey> achievement;

  int bar = 0;  // Which of the HUD's three it uses.
};

// A fault for a kind that has no row.
const BossKind& bossKind(ENEMY_TYPE kind);

}  // namespace lark
