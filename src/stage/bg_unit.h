#pragma once

#include <array>

#include "bosses/boss_flags.h"
#include "core/stages.h"
#include "platform/script.h"
#include "stage/countdown.h"

namespace lark {

class BGUnit_One;

// Where a timeline keeps a piece for a later step. Stages share them, whatever the names suggest.
// clang-format off
enum class Slot {
  bg_Save01_1, bg_Save01_2, bg_Save01_3,
  bg_Save02_1, bg_Save02_2, bg_Save02_3, bg_Save02_3_02,
  bg_Save03_1, bg_Save03_2, bg_Save03_3,
  bg_Save04_3, bg_Save04_3_02, bg_Save04_3_03, bg_Save04_3_04,
  bg_Save05_1, bg_Save05_1_02, bg_Save05_1_03, bg_Save05_2, bg_Save05_2_02,
  bg_Save05_3, bg_Save05_3_02, bg_Save05_3_03, bg_Save05_3_04, bg_Save05_3_05, bg_Save05_3_06,
  bg_Save06_1, bg_Save06_2, bg_Save06_3,
  bg_Save07_1, bg_Save07_2, bg_Save07_3,
  bg_Save08_1, bg_Save08_2,
  bg_Save08_3, bg_Save08_3_02, bg_Save08_3_03, bg_Save08_3_04, bg_Save08_3_05, bg_Save08_3_06,
};
// clang-format on

// The stage director: plays each stage's timeline of scenery, traps and music. The pieces are its children.
class BGUnit : public Component {
 public:
  static constexpr int kMostTimers = 6;

  struct StageTimers {
    std::array<Countdown, kMostTimers> steps;
    Countdown superMonster;
  };

  PerStage<StageTimers> timers;
  BossFlags bossDeaths;
  std::array<bool, 4> superMonsterDead{};
  bool SupInitBgStop = false;  // Holds the stage.
  bool BgTimeStart = true;     // It was not held when this frame began.
  // Steps that run once a battle, and are still to come.
  bool start01 = true, bg3_3BgAniStart1 = true, bg3_3BgAniStart2 = true;

  bool startPool = true;  // The stage has yet to warm the pool.
  std::array<ObjectRef, 10> warmPieces;
  // The templates of those, in the order given, so that what comes next can be got ready again.
  std::array<ObjectRef, 10> warmedTemplates;
  std::array<ObjectRef, 6> warmFormations;
  ObjectRef SupMonSave01;  // The super monster.
  ObjectRef bg00;          // The opening flight.
  Ref<BGUnit_One> bgunit_one;

  // The tutorial's first tip is still to come, in so many seconds. No battle resets these.
  bool teachStart = true;
  float teachStartTime = 7;

  // The backdrops of skills 1 to 3, with the HUD's requests for them, and that of the super.
  std::array<ObjectRef, 3> skillBackdrops;
  std::array<bool, 3> skillBackdropDue{};
  ObjectRef SupreEffect;
  bool StartSupreEf = false;

  BGUnit();

  ObjectRef& operator[](Slot slot) { return slots_[static_cast<int>(slot)]; }

  // Holds the timelines, the scenery and the boss timers, or lets them go on.
  void holdStage(bool held);

  void InitStart();
  void Init();
  void DeletAllTest();
  void DeletPool();

  // Delayed actions. They keep their own clocks, whatever holds the stage.
  Sequence WaitTime_Trap(float delay, ObjectRef piece);
  Sequence WaitStartAni(ObjectRef piece, float delay, std::string state);

  void describe(Schema& s) override;
  void onEnable() override { start01 = bg3_3BgAniStart1 = bg3_3BgAniStart2 = true; }
  void onStart() override { InitStart(); }
  void onFrame(float dt) override;

 private:
  void showBackdrops();

  std::array<ObjectRef, static_cast<int>(Slot::bg_Save08_3_06) + 1> slots_;
};

}  // namespace lark
