#pragma once

#include "platform/scene/schema.h"

namespace lark {

// Tengman: vine. It bars the way until it is shot down.
struct Trap_Tengman : Component {
  bool IsSuoMonster = false;  // The stage waits for it to fall.

  void describe(Schema& s) override { FIELDS(s, IsSuoMonster); }
};

// Wangzi: net. It drags the heroine along as it falls.
struct Trap_Wangzi : Component {};

// Fenlie: to split.
struct Trap_FenLie : Component {};

// Lajiao: chili.
struct Trap_FenLie_lajiao : Component {};

// Niaowo: bird's nest.
struct Trap_niaowo : Component {};

}  // namespace lark
