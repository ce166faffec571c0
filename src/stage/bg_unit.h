#pragma once

#include <array>
#include <utility>

#include "bosses/boss_flags.h"
#include "core/widgets.h"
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

  // The backdrops of skills 1 to 3, with the HUD's requests for them, and that of the super.
  std::array<ObjectRef, 3> skillBackdrops;
  std::array<bool, 3> skillBackdropDue{};
  ObjectRef SupreEffect;
  bool StartSupreEf = false;

  void DeletAllTest() { object().destroyChildren(); }
  void DeletPool() {}

  void describe(Schema& s) override {
    FIELDS(s, bgunit_one, SupInitBgStop);
    bossDeaths.describeIn(s);
    s.family("SupMonsterDead##", superMonsterDead);
    s.family("SkiBgEffect##", skillBackdrops);
    s.family("StartSKiBgEf##", skillBackdropDue);
    FIELDS(s, SupreEffect, StartSupreEf);
    METHODS(s, DeletAllTest, DeletPool);
  }
  void onFrame(float /*dt*/) override { showBackdrops(); }

 private:
  void showBackdrops() {
    for (std::size_t i = 0; i < skillBackdrops.size(); ++i) {
      if (std::exchange(skillBackdropDue[i], false)) spawnUnder(skillBackdrops[i], object());
    }
    setShown(SupreEffect, StartSupreEf);
  }
};

}  // namespace lark
