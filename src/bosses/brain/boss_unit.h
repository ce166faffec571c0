#pragma once

#include <array>

#include "bosses/boss_flags.h"
#include "platform/script.h"

namespace lark {

class BossUnit_One;

// Brings on each stage's bosses.
class BossUnit : public Component {
 public:
  Ref<BossUnit_One> bossunit_one;
  BossFlags bossDeaths;
  bool SupInitBgStop = false;       // Holds the boss timers.
  std::array<bool, 4> musicCues{};  // Those still to come in this battle.
  bool boss_deathTime = false;      // A boss has just died: its slow motion is due.
  // Seconds until the bosses whose coming the scenery follows.
  float Level3_1__Boss01fireTimer = 0, Level3_3__Boss03fireTimer = 0, Level4_2__Boss01fireTimer = 0;

  // Re-arms the rival's entrance.
  void EHInit() {}
  void DeletAllTest() {
    object().destroyChildren();
    bossDeaths.clear();
  }
  void DeletPool() {}

  void describe(Schema& s) override {
    FIELDS(s, bossunit_one, SupInitBgStop, boss_deathTime);
    FIELDS(s, Level3_1__Boss01fireTimer, Level3_3__Boss03fireTimer, Level4_2__Boss01fireTimer);
    bossDeaths.describeIn(s);
    s.field("startbgm", musicCues[0]);
    for (int cue = 2; cue <= 4; ++cue) s.field(numbered("startbgm#", cue), musicCues[cue - 1]);
    METHODS(s, EHInit, DeletAllTest, DeletPool);
  }
};

}  // namespace lark
