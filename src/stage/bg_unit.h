#pragma once

#include <array>

#include "bosses/boss_flags.h"
#include "platform/script.h"

namespace lark {

class BGUnit_One;

// The stage director: plays each stage's timeline of scenery, traps and music.
class BGUnit : public Component {
 public:
  Ref<BGUnit_One> bgunit_one;
  BossFlags bossDeaths;
  std::array<bool, 4> superMonsterDead{};
  bool SupInitBgStop = false;  // Holds the timeline.

  void DeletAllTest() { object().destroyChildren(); }
  void DeletPool() {}

  void describe(Schema& s) override {
    FIELDS(s, bgunit_one, SupInitBgStop);
    bossDeaths.describeIn(s);
    s.family("SupMonsterDead##", superMonsterDead);
    METHODS(s, DeletAllTest, DeletPool);
  }
};

}  // namespace lark
