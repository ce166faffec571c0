#include "bosses/boss_kinds.h"

#include "bosses/scripts.h"
#include "platform/system/log.h"

namespace lark {
namespace {

using enum BossFlag;
using enum ENEMY_TYPE;
using enum Framing;
using enum SaveKey;

constexpr std::nullopt_t kStepIn = std::nullopt;

// clang-format off
const BossKind kKinds[] = {
    // Larkspur Meadow
    {SWING_BOSS1_1, kOwlBody,   kOwlBrain,   boss1_1death, "se_boss_maotouying_dead", kStepIn, 1, SteamAchi_FirstWin},
    {SWING_BOSS1_2, kCatBody,   kCatBrain,   boss1_2death, "se_boss_daguaimao_dead",  kStepIn, 2},
    {SWING_BOSS1_3, kGhostBody, kGhostBrain, boss1_3death, "se_boss_daguaimao_dead",  Close,   3, SteamAchi_TigerCat},

    // Harvest Farm

    // Reed River

    // Windy Peaks

    // Lantern Town

    // Glowing Burrows

    // Coral Sea

    // Tiger's Palace
};
// clang-format on

}  // namespace

const BossKind& bossKind(ENEMY_TYPE kind) {
  for (const BossKind& row : kKinds) {
    if (row.kind == kind) return row;
  }
  fault(std::string("no boss is of kind ").append(enumName(kind)));
}

StageSchedule scheduleOf(int stage) {
  switch (stage) {
    // Larkspur Meadow
    case 1: return kSchedule1_1;
    case 2: return kSchedule1_2;
    case 3:
      return kSchedule1_3;

      // Harvest Farm

      // Reed River

      // Windy Peaks

      // Lantern Town

      // Glowing Burrows

      // Coral Sea

      // Tiger's Palace

    default: return nullptr;
  }
}

void listTimelines(Schema& s) { listChapter1Timelines(s); }

}  // namespace lark
