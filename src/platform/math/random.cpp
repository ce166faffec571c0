/*
 * Turns the raw 32-bit draws of one shared Mersenne Twister into ranges by its own arithmetic,
 * because the standard distributions may give other numbers with another library.
 */
#include "platform/math/random.h"

#include <random>

namespace lark {
namespace {

// The engine seeds it anew at every launch.
std::mt19937 generator;

}  // namespace

void seedRandom(std::uint32_t seed) { generator.seed(seed); }

int randomInt(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  // The draw, taken as a fraction of 2^32, picks the place in the range: for 2 to 5 the span is 3,
  // and a draw of 2^31 gives 2 + 1 = 3.
  return static_cast<int>(min + static_cast<std::int64_t>((generator() * span) >> 32));
}

float randomFloat(float min, float max) {
  const double fraction = static_cast<double>(generator()) / std::mt19937::max();
  return static_cast<float>(min + (double{max} - min) * fraction);
}

Vec3 randomInUnitSphere() {
  for (;;) {
    const Vec3 point{randomFloat(-1, 1), randomFloat(-1, 1), randomFloat(-1, 1)};
    // Points in the corners of the cube are drawn again, so a call uses up a varying number of
    // draws.
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace lark
