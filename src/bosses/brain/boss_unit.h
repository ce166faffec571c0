#pragma once

#include <array>

#include "bosses/boss_flags.h"
#include "platform/scene/component.h"
#include "stage/countdown.h"

namespace lark {

class BossUnit_One;

// The countdowns to each boss's coming, named for chapter and stage.
// clang-format off
enum class BossTimer {
  Level1_1__Boss01fireTimer, Level1_2__Boss01fireTimer,
  Level1_3__Boss01fireTimer, Level1_3__Boss02fireTimer, Level1_3__Boss03fireTimer,
  Level2_1__Boss01fireTimer, Level2_2__Boss01fireTimer, Level2_3__Boss01fireTimer, Level2_3__Boss02fireTimer,
  Level3_1__Boss01fireTimer, Level3_2__Boss01fireTimer, Level3_3__Boss01fireTimer, Level3_3__Boss03fireTimer,
  Level4_1__Boss01fireTimer, Level4_2__Boss01fireTimer, Level4_3__Boss03fireTimer,
  Level5_1__Boss01fireTimer, Level5_1__Boss03fireTimer, Level5_2__Boss01fireTimer,
  Level5_2__Boss01_Monster01fireTimer, Level5_2__Boss01_Monster02fireTimer,
  Level5_2__Boss01_Monster03fireTimer, Level5_2__Boss01_Monster04fireTimer, Level5_2__Boss03fireTimer,
  Level5_3__Boss01fireTimer, Level5_3__Boss02fireTimer, Level5_3__Boss03fireTimer, Level5_3__Boss04fireTimer,
  Level6_1__Boss01fireTimer, Level6_2__Boss01fireTimer, Level6_3__Boss01fireTimer,
  Level7_1__Boss01fireTimer, Level7_2__Boss01fireTimer, Level7_3__Boss01fireTimer, Level7_3_2__Boss01fireTimer,
  Level8_1__Boss01fireTimer, Level8_1_2__Boss01fireTimer, Level8_1_3__Boss01fireTimer,
  Level8_2__Boss01fireTimer, Level8_2_2__Boss01fireTimer, Level8_2_3__Boss01fireTimer, Level8_2_4__Boss01fireTimer,
  Level8_3__Boss01fireTimer, Level8_3_2__Boss01fireTimer, Level8_3_3__Boss01fireTimer,
  Level8_3_4__Boss01fireTimer, Level8_3_5__Boss01fireTimer,
  Count,
};
// clang-format on

// Brings on each stage's bosses, and the rival. They are its children.
class BossUnit : public Component {
 public:
  Ref<BossUnit_One> bossunit_one;

  BossFlags bossDeaths;
  bool boss_deathTime = false;       // A boss has just died: its slow motion is due.
  bool SupInitBgStop = false;        // Holds the schedule.
  bool BossTimeStart = true;         // It is not held.
  std::array<bool, 4> musicCues{};   // Those still to come in this battle.
  bool nms = true, nms2 = true;      // The monsters have yet to come back after the opener of 1-3, or of 3-3.
  ObjectRef SaveBoss01, SaveBoss02;  // Bosses that the schedule keeps an eye on.
  std::array<ObjectRef, 4> kittens;  // The fire cat's.
  SequenceHandle entrance;           // A boss's that is still under way. It must not outlast the battle.

  bool startPool = true;  // The stage has yet to warm the pool.
  std::array<ObjectRef, 6> warmBosses;

  // --- The rival's visit to a story stage. EH: enemy hero.

  Countdown visitDelay{15, 15}, visitLength{35, 35};
  bool EHStart = true;   // It is still to come.
  bool EH_IsIn = false;  // He is here.
  ObjectRef EnemyHeroSave01;

  // --- His own stage

  float EHinitTime = 3, EHTimer = 0;

  Countdown& operator[](BossTimer timer) { return timers_[static_cast<int>(timer)]; }

  // Re-arms the rival and the early music for a new battle.
  void EHInit();
  void InitStart();
  void Init();
  void DeletAllTest();
  void DeletPool();
  void hitStopIfDue();

  void describe(Schema& s) override;
  void onStart() override { InitStart(); }
  void onFrame(float dt) override;

 private:
  void InsBoss();
  void InEnemyHero_Loki();
  void runRivalStage();
  Object& spawnRival();
  static bool rivalVisits();
  static constexpr const char* kRival = "Monster/monster_loki";

  std::array<Countdown, static_cast<int>(BossTimer::Count)> timers_;
};

}  // namespace lark
