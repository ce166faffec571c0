#pragma once

// What a chapter's file of timelines needs. A timeline is a Sequence that takes the body; it plays to its end
// whatever becomes of the boss's HP.

#include "bosses/body/enemy_boss.h"
#include "bosses/scripts.h"
#include "core/sound.h"
#include "platform/script.h"

namespace lark {

// How the spawned object is put at its anchor: `spawnAt`, `spawnAligned` or `spawnUnder`.
using Placing = Object& (*)(ObjectRef source, ObjectRef anchor);

// The seconds between two shots: one number, or a range that is drawn from anew for each.
struct Gap {
  Gap(double seconds) : Gap(seconds, seconds) {}
  Gap(double least, double most) : least(static_cast<float>(least)), most(static_cast<float>(most)) {}
  Wait wait() const { return Wait{least == most ? least : randomFloat(least, most)}; }

  float least, most;
};

// Spawns the shot so many times, with no wait after the last. With a second anchor it takes them by turns.
inline Sequence salvo(int count, Gap gap, Placing place, ObjectRef shot, ObjectRef anchor, ObjectRef second = {}) {
  for (int i = 0; i < count; ++i) {
    if (i > 0) co_await gap.wait();
    place(shot, second && i % 2 == 1 ? second : anchor);
  }
}

// After that long, one shot at the anchor.
inline Sequence spawnAfter(Gap wait, ObjectRef shot, ObjectRef anchor, Placing place = spawnAt) {
  co_await wait.wait();
  place(shot, anchor);
}

// After that long, a salvo.
inline Sequence salvoAfter(Gap wait, int count, Gap gap, Placing place, ObjectRef shot, ObjectRef anchor,
                           ObjectRef second = {}) {
  co_await wait.wait();
  co_await salvo(count, gap, place, shot, anchor, second);
}

// A moment after it starts, the boss sends her shots back for that long.
inline Sequence reboundFor(Enemy_boss& b, float seconds) {
  co_await Wait{0.1};
  b.IsRebound = true;
  co_await Wait{seconds};
  b.IsRebound = false;
}

}  // namespace lark
