#pragma once

// How Loki and Ming move: the two who fight her at her own size, and are as nimble.

#include "bosses/brain/boss.h"

namespace lark {

void duellistMovers(Boss& b);

}  // namespace lark
