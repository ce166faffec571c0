#pragma once

// How the tiger demon's head fights, both at the Bamboo Gate and when it comes back in its palace.

#include "bosses/brain/boss.h"

namespace lark {

// One round of attack for this draw. What it does depends on where the last round left it.
Sequence tigerHeadRound(Boss& b, int r);
void tigerHeadMovers(Boss& b);

}  // namespace lark
