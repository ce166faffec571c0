#pragma once

#include <array>

#include "core/stages.h"
#include "platform/script.h"
#include "stage/countdown.h"

namespace lark {

// Spawns each stage's monsters at their intervals, from `Begin` to `Stop`, whatever holds the stage.
class UnitManager : public Component {
 public:
  static constexpr int kMostKinds = 6;
  // A countdown that outlasts any stage.
  static constexpr float kPaused = 999;

  struct StageIntervals {
    Countdown delay;                          // Before any kind counts.
    std::array<Countdown, kMostKinds> kinds;  // A kind that starts at 0 never comes.
  };

  PerStage<StageIntervals> intervals;
  // The rival's stage keeps these from one battle to the next. Its clocks count up.
  float Lv101time = 3;
  std::array<float, 2> rivalClocks{};
  bool startPool = true;  // The stage has yet to warm the pool.

  UnitManager();

  // Times the next monster of a kind (from 1) of the running stage. Those after it come at their usual interval.
  void setCountdown(int kind, float seconds);

  void InitStart();
  void Init();
  void Begin();
  void Stop() { routine_.cancel(); }
  void DeletAllTest() { object().destroyChildren(); }
  void DeletPool();

  void describe(Schema& s) override;
  void onStart() override { InitStart(); }

 private:
  Sequence GenerateEnemy();
  Sequence runStoryStage(int stage);
  Sequence runRivalStage(int level);
  void warmKind(int slot, std::string_view path);
  void spawnKind(int slot);

  SequenceHandle routine_;
  std::array<ObjectRef, kMostKinds> templates_, warmMonsters_;
};

}  // namespace lark
