#pragma once

#include <cstdint>

#include "platform/math/vectors.h"

namespace lark {

// Every draw of the game comes from one generator, mapped to ranges here, so that a seed replays anywhere.
void seedRandom(std::uint32_t seed);

// From `min` up to but not including `max`; `min` if the range is empty.
int randomInt(int min, int max);

// Between the two ends, both included, in either order.
float randomFloat(float min, float max);

Vec3 randomInUnitSphere();

}  // namespace lark
