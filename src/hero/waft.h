#pragma once

#include "platform/script.h"

namespace lark {

// A floater starts a waft in every step. Each nudges it at once and again later, and their sum is its path.
struct Waft {
  float rise, turn;
  float wait;
  float laterRise, laterTurn;
};

// For a floating monster or shot: it drifts left at its `speed`, turns if `FloatPlay_IsRotate`, and at the end of a
// waft of the first phase it passes to the second (`isfloating2`), or back from the second to the first.
template <class Floater>
Sequence waft(Floater& floater, Waft path, bool firstPhase) {
  // Also for the later nudge: it falls in a frame, but there is one waft for each step.
  const float step = frameTime();
  const auto nudge = [&floater, step](float speed, float rise, float turn) {
    floater.object().moveBy(Vec3{-speed, rise, 0} * step);
    if (floater.FloatPlay_IsRotate) floater.object().turnBy(turn * step);
  };
  nudge(floater.speed, path.rise, path.turn);
  co_await Wait{path.wait};
  nudge(floater.speed / 2, path.laterRise, path.laterTurn);
  co_await Wait{1};
  floater.isfloating = !firstPhase;
  floater.isfloating2 = firstPhase;
}

}  // namespace lark
