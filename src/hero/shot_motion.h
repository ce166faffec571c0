#pragma once

#include "platform/math/vectors.h"

namespace lark {

// One step of a boomerang that has flown for `age` seconds: out, slower and slower, and back. `reach` is a step at
// full speed, and `drop` is how far it sinks in each step of the way back.
inline Vec3 boomerangStep(float age, float reach, float drop) {
  if (age < 0.5f) return {reach, 0, 0};
  if (age < 1) return {reach / 4, 0, 0};
  if (age < 1.5f) return {reach / 8, 0, 0};
  return {age < 2 ? -reach / 4 : -reach, -drop, 0};
}

}  // namespace lark
