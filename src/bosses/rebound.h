#pragma once

#include "hero/shot_kinds.h"
#include "platform/scene/ref.h"

namespace lark {

// What a boss's body or part sends back for one of the heroine's shots; empty for a kind that it does not return.
template <class Reflector>
ObjectRef reboundOf(const Reflector& reflector, SIDE side) {
  if (side >= SIDE::PLAYER && side <= SIDE::PLAYER01_4) return reflector.Rebound_Bullet_tavo01;
  if (side >= SIDE::PLAYER02 && side <= SIDE::PLAYER02_4) return reflector.Rebound_Bullet_tavo02;
  if (side >= SIDE::PLAYER04 && side <= SIDE::PLAYER04_4) return reflector.Rebound_Bullet_tavo04;
  return side == SIDE::PLAYERSKILL01 ? reflector.Rebound_Bullet_tavo_sk01 : ObjectRef{};
}

}  // namespace lark
