#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/camera_shake.h"
#include "stage/bg_unit.h"

namespace lark {

enum class BossTimer;

// A stage's own timers: in stage 1-2, `bg3` is `Level1_2__firetime_bg3`.
enum class Timer { bg1, bg2, bg3, bg4, bg5, bg6 };

// The words in which a stage is written. Its script runs from the top in every frame of the battle, so timers count
// side by side, and one that stands after an early `return` (a gate) counts from when the gate opens.
class Timeline {
 public:
  Timeline(BGUnit& director, int stage) : director(director), stage_(stage) {}

  BGUnit& director;

  // --- The cast

  // True in the stage's first frame.
  bool opening() const { return opening_; }
  // The templates at these paths, for a structured binding. The first frame warms the pool with them.
  template <class... Paths>
  auto warm(Paths... paths) {
    std::array<ObjectRef, sizeof...(paths)> pieces{loadTemplate(paths)...};
    if (beginOpening()) warmAll(pieces);
    return pieces;
  }
  // Instead of `warm`: hidden copies that stay for the whole stage, for the script to show and hide.
  template <class... Paths>
  auto stock(Paths... paths) {
    std::array<ObjectRef, sizeof...(paths)> pieces{loadTemplate(paths)...};
    swapForStock(pieces);
    return pieces;
  }

  // --- When

  // A super monster or a stop marker held the stage when this frame began.
  bool held() const { return !director.BgTimeStart; }
  bool dead(BossFlag boss) const { return director.bossDeaths[boss]; }
  // True in each frame of the last so many seconds before that boss comes.
  static bool bossWithin(float seconds, BossTimer countdown);
  // Counts the timer down. True once a battle, in the frame in which it runs out.
  bool due(Timer timer) { return due(timer, stage_); }
  bool due(Timer timer, int ofStage);
  // Counts its timer down, and then brings it on to hold the stage until it dies. True in that frame.
  bool superMonster(std::string_view path);

  // --- What

  // A piece that comes on its own clock, counted from the step that sends it.
  struct Later {
    float seconds;
    ObjectRef piece;
  };

  ObjectRef& operator[](Slot slot) { return director[slot]; }
  ObjectRef spawn(ObjectRef piece);
  void spawnAfter(float seconds, ObjectRef piece);
  void spawnAfter(std::initializer_list<Later> pieces);
  // The piece comes to stay in the slot, and the music changes with it.
  void bringOn(Slot slot, ObjectRef piece, std::string_view music);
  static void camera(Framing framing);
  static void music(std::string_view name);
  void soundAfter(float seconds, std::string name);
  // Of the interval spawner's monsters, counted from 1.
  static void pauseKinds(std::initializer_list<int> kinds = {1, 2, 3});
  static void resumeKind(int kind, float inSeconds);

  // Each of these skips a piece that is gone, or has not come yet.
  static void animate(ObjectRef piece, std::string_view state, bool on = true);
  void animateAfter(float seconds, ObjectRef piece, std::string state);
  static void destroy(ObjectRef piece, float afterSeconds = 0);
  // Starts the countdown of its `Deleteme`.
  static void release(ObjectRef piece);
  // It plays "BgAni_ToEnd" and is released.
  static void retire(ObjectRef piece);
  // Starts the countdown of its `BgRun`.
  static void setFree(ObjectRef piece);
  static void stop(ObjectRef piece);
  // The first trap that its `BgRun` names.
  static ObjectRef trapOf(ObjectRef piece);

 private:
  bool beginOpening();
  void warmAll(std::span<const ObjectRef> pieces);
  void swapForStock(std::span<ObjectRef> pieces);
  void readyWhatFollows(ObjectRef piece);

  int stage_;
  bool opening_ = false;
};

}  // namespace lark
