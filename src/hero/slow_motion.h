#pragma once

#include "platform/script.h"

namespace lark {

// Changes the pace of a running game. A pause that came in between is left to whoever made it.
inline void setPace(float pace) {
  if (gameClock().scale() > 0) setTimeScale(pace);
}

// Runs the game at `pace` for that much game time.
inline Sequence slowMotion(float pace, float seconds) {
  setPace(pace);
  co_await Wait{seconds};
  setPace(1);
}

}  // namespace lark
