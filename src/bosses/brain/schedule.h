#pragma once

// What a chapter's file of cycles and schedules needs.

#include "bosses/brain/boss.h"
#include "bosses/brain/boss_unit.h"
#include "bosses/scripts.h"
#include "core/game.h"
#include "platform/script.h"
#include "stage/bg_unit.h"
#include "stage/group_unit.h"
#include "stage/unit_manager.h"

namespace lark {

inline constexpr float kPaused = UnitManager::kPaused;

// The words in which a stage's bosses are brought on. Like a stage's Timeline, its script runs from the top in every
// frame, so a countdown counts only while the script reaches it.
class Schedule {
 public:
  struct EarlyMusic {
    const char* name;
    float lead;
    int cue = 0;  // Each of a stage's early tunes has its own.
  };

  explicit Schedule(BossUnit& scheduler) : scheduler(scheduler) {}

  BossUnit& scheduler;

  // The templates at these paths, for a structured binding. The first frame warms the pool with them.
  template <class... Paths>
  auto preload(Paths... paths) {
    const std::array<ObjectRef, sizeof...(paths)> bosses{loadTemplate(paths)...};
    if (std::exchange(scheduler.startPool, false)) warmAll(bosses);
    return bosses;
  }

  bool& operator[](BossFlag flag) { return scheduler.bossDeaths[flag]; }

  // Counts the timer down. True once a battle, in the frame in which it runs out.
  bool due(BossTimer timer);
  bool due(BossTimer timer, EarlyMusic early);

  Object& spawn(ObjectRef boss, Framing framing);
  // With its own music, and no more monsters.
  Object& duel(ObjectRef boss, Framing framing, std::string_view tune);
  // An earlier stage's boss, with half its HP, that opens this one.
  void spawnWeakened(ObjectRef boss);
  static void music(std::string_view name);
  // Times the next monster of the interval spawner's first kinds, in order.
  static void monsters(std::initializer_list<float> countdowns);
  static void pauseMonsters() { monsters({kPaused, kPaused, kPaused}); }
  void hitStopOn(BossFlag death);
  // Kills that boss, if it still lives.
  static void endPartner(ObjectRef boss);

 private:
  void warmAll(std::span<const ObjectRef> bosses);
};

}  // namespace lark
