#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/render/patch.h"
#include "platform/system/cores.h"

namespace lark {
namespace {

constexpr int kMostThreads = 4;
constexpr float kFixedOne = 65536;
// In pixels, a cache line or so ahead.
constexpr int kPrefetchAhead = 16;
constexpr int kPixelsInALine = 16;

// The first pixel whose centre lies at or after that edge. Patches that share an edge neither overlap nor leave a gap.
int firstPixel(float edge, float low, float high) {
  return static_cast<int>(std::ceil(std::clamp(edge, low, high) - 0.5f));
}

// Two neighbouring pixels of a row, as one load.
std::uint64_t pairAt(const Pixel* left) {
  std::uint64_t pair;
  std::memcpy(&pair, left, sizeof pair);
  return pair;
}

// The four pixels of two such pairs, one row above the other, mixed by the shares across and down (out of 256).
// Each channel is (near * (256 - share) + far * share) >> 8, across first.
Pixel mixed(std::uint64_t upper, std::uint64_t lower, std::int16_t across, std::int16_t down) {
  const __m128i zero = _mm_setzero_si128();
  const std::int16_t rest = static_cast<std::int16_t>(256 - across);
  const __m128i acrossWeights = _mm_set_epi16(across, across, across, across, rest, rest, rest, rest);
  const auto row = [&](std::uint64_t pair) {
    const __m128i wide = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(pair)), zero);
    const __m128i weighted = _mm_mullo_epi16(wide, acrossWeights);
    return _mm_srli_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), 8);
  };
  const std::int16_t above = static_cast<std::int16_t>(256 - down);
  const __m128i rows = _mm_mullo_epi16(_mm_unpacklo_epi64(row(upper), row(lower)),
                                       _mm_set_epi16(down, down, down, down, above, above, above, above));
  const __m128i sum = _mm_srli_epi16(_mm_add_epi16(rows, _mm_srli_si128(rows, 8)), 8);
  return static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
}

// `tint` is by channel, out of 256, as 16-bit lanes b, g, r, a. Added light can overflow, and stops at white.
Pixel tintedOver(Pixel front, __m128i tint, std::uint32_t alphaTint, Pixel back) {
  back = scaled(back, 256 - ((front >> 24) * alphaTint >> 8));
  const __m128i zero = _mm_setzero_si128();
  const __m128i lit =
      _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(front)), zero), tint), 8);
  const __m128i sum = _mm_add_epi16(lit, _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(back)), zero));
  return 0xff000000 | static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
}

// The steps from the first, counted from 0, whose mixed pixels begin at a place from `low` to `high`.
using Steps = std::pair<std::int64_t, std::int64_t>;
Steps stepsWithin(std::int64_t first, std::int64_t stride, std::int64_t low, std::int64_t high) {
  const std::int64_t from = low * 0x10000, to = high * 0x10000 + 0xffff;
  if (stride == 0) return first >= from && first <= to ? Steps{0, INT32_MAX} : Steps{0, -1};
  const auto below = [](std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); };
  const auto above = [&](std::int64_t a, std::int64_t b) { return -below(-a, b); };
  if (stride > 0) return {above(from - first, stride), below(to - first, stride)};
  return {above(to - first, stride), below(from - first, stride)};
}

template <bool kPlain>
void drawSpan(const Patch& patch, Vec2 source, Vec2 step, std::span<Pixel> row) {
  const auto weight = [](float channel) { return static_cast<std::uint32_t>(channel * 256 + 0.5f); };
  const std::uint32_t alphaTint = weight(patch.color.a);
  const __m128i tint =
      _mm_set_epi16(0, 0, 0, 0, static_cast<std::int16_t>(alphaTint), static_cast<std::int16_t>(weight(patch.color.r)),
                    static_cast<std::int16_t>(weight(patch.color.g)), static_cast<std::int16_t>(weight(patch.color.b)));
  const Bitmap& bitmap = *patch.bitmap;
  const int width = bitmap.width;

  // Keeping both ends inside the bitmap keeps all that lies between them inside.
  const Vec2 limit = bitmap.wholeSize() - 1.01f;
  const float steps = std::max<float>(1, row.size() - 1);
  const Vec2 first = glm::clamp(source - 0.5f, Vec2(0), limit);
  const Vec2 last = glm::clamp(source - 0.5f + step * steps, Vec2(0), limit);
  glm::ivec2 at(first * kFixedOne);
  const glm::ivec2 stride((glm::ivec2(last * kFixedOne) - at) / static_cast<int>(steps));

  // Where the pixels mix nothing but the clear ones around what a bitmap keeps, nothing is drawn.
  const glm::ivec2 lowest = bitmap.keptAt, highest = bitmap.keptAt + glm::ivec2(bitmap.width, bitmap.height) - 2;
  const auto [fromX, toX] = stepsWithin(at.x, stride.x, lowest.x, highest.x);
  const auto [fromY, toY] = stepsWithin(at.y, stride.y, lowest.y, highest.y);
  const std::int64_t begin = std::max({fromX, fromY, std::int64_t{0}});
  const std::int64_t end = std::min({toX + 1, toY + 1, static_cast<std::int64_t>(row.size())});
  if (begin >= end) return;
  // From here on, counted from the corner of what it keeps.
  at += stride * static_cast<int>(begin) - bitmap.keptAt * static_cast<int>(kFixedOne);
  std::span<Pixel> shown = row.subspan(begin, end - begin);
  const Pixel* const pixels = bitmap.pixels.data();
  const auto put = [&](Pixel& back, Pixel front) {
    if (!front) return;
    if constexpr (kPlain) {
      back = front >> 24 == 0xff ? front : over(front, back);
    } else {
      back = tintedOver(front, tint, alphaTint, back);
    }
  };

  if (stride.y == 0) {
    // Upright, which is most of what is drawn: two rows, and the share down is the same all along.
    const int y = at.y >> 16;
    const Pixel* const upperRow = pixels + y * width;
    const Pixel* const lowerRow = upperRow + width;
    const auto down = static_cast<std::int16_t>(at.y >> 8 & 0xff);
    // The row that the next line mixes in is seldom in the cache yet, and waiting for it was most of the time.
    const int reach = (at.x + stride.x * static_cast<int>(shown.size() - 1)) >> 16;
    for (int x = std::min(at.x >> 16, reach); x <= std::max(at.x >> 16, reach) + 1; x += kPixelsInALine) {
      __builtin_prefetch(lowerRow + width + x);
    }
    const auto drawSteps = [&](std::int64_t from, std::int64_t to) {
      int x = at.x + stride.x * static_cast<int>(from);
      for (Pixel& back : shown.subspan(from, to - from)) {
        const std::uint64_t upper = pairAt(upperRow + (x >> 16)), lower = pairAt(lowerRow + (x >> 16));
        Pixel front = static_cast<Pixel>(upper);
        // All four alike need no mixing, which is most of a picture.
        if (upper != lower || front != upper >> 32) {
          front = mixed(upper, lower, static_cast<std::int16_t>(x >> 8 & 0xff), down);
        }
        put(back, front);
        x += stride.x;
      }
    };
    if (bitmap.inkInRows.empty()) return drawSteps(0, shown.size());

    // Where both rows are clear nothing is drawn either. The runs of the two are taken together, left to right, and
    // those that a pixel would mix in at once are one.
    std::span upper = bitmap.inkInRows.of(y), lower = bitmap.inkInRows.of(y + 1);
    while (!upper.empty() || !lower.empty()) {
      std::span<const InkRuns::Run>& next =
          lower.empty() || (!upper.empty() && upper[0][0] <= lower[0][0]) ? upper : lower;
      const int from = next[0][0];
      int end = next[0][1];
      next = next.subspan(1);
      for (bool grew = true; grew;) {
        grew = false;
        for (std::span<const InkRuns::Run>* runs : {&upper, &lower}) {
          for (; !runs->empty() && (*runs)[0][0] <= end; *runs = runs->subspan(1), grew = true) {
            end = std::max<int>(end, (*runs)[0][1]);
          }
        }
      }
      // A pixel mixes the texel at its place and the next.
      const auto [first, last] = stepsWithin(at.x, stride.x, from - 1, end - 1);
      const std::int64_t begins = std::max<std::int64_t>(first, 0);
      const std::int64_t ends = std::min<std::int64_t>(last + 1, static_cast<std::int64_t>(shown.size()));
      if (begins < ends) drawSteps(begins, ends);
    }
    return;
  }
  for (Pixel& back : shown) {
    const Pixel* const top = pixels + (at.y >> 16) * width + (at.x >> 16);
    const std::uint64_t upper = pairAt(top), lower = pairAt(top + width);
    __builtin_prefetch(top + 2 * width + kPrefetchAhead);
    Pixel front = static_cast<Pixel>(upper);
    if (upper != lower || front != upper >> 32) {
      front =
          mixed(upper, lower, static_cast<std::int16_t>(at.x >> 8 & 0xff), static_cast<std::int16_t>(at.y >> 8 & 0xff));
    }
    put(back, front);
    at += stride;
  }
}

void drawTriangle(const Patch& patch, std::array<int, 3> corners, const Area& clip, Bitmap& target) {
  std::ranges::sort(corners, {}, [&](int corner) { return patch.corners[corner].y; });
  const Vec2 top = patch.corners[corners[0]], middle = patch.corners[corners[1]], bottom = patch.corners[corners[2]];
  const Vec2 toMiddle = middle - top, toBottom = bottom - top;
  const float area = toMiddle.x * toBottom.y - toMiddle.y * toBottom.x;
  if (!(std::abs(area) > 1e-4f)) return;

  const Vec2 source = patch.source[corners[0]];
  const Vec2 sourceMiddle = patch.source[corners[1]] - source, sourceBottom = patch.source[corners[2]] - source;
  const Vec2 perColumn = (sourceMiddle * toBottom.y - sourceBottom * toMiddle.y) / area;
  const Vec2 perRow = (sourceBottom * toMiddle.x - sourceMiddle * toBottom.x) / area;
  const bool plain = patch.color == Color{};

  const int end = firstPixel(bottom.y, clip.min.y, clip.max.y);
  for (int y = firstPixel(top.y, clip.min.y, clip.max.y); y < end; ++y) {
    const float centre = y + 0.5f;
    const auto crossing = [&](Vec2 from, Vec2 to) {
      return firstPixel(from.x + (to.x - from.x) * (centre - from.y) / (to.y - from.y), clip.min.x, clip.max.x);
    };
    const auto [left, right] =
        std::minmax({crossing(top, bottom), centre < middle.y ? crossing(top, middle) : crossing(middle, bottom)});
    if (left == right) continue;
    const Vec2 from = source + perColumn * (left + 0.5f - top.x) + perRow * (centre - top.y);
    const std::span span(&target.at(left, y), right - left);
    plain ? drawSpan<true>(patch, from, perColumn, span) : drawSpan<false>(patch, from, perColumn, span);
  }
}

void drawBand(std::span<const Patch> patches, const Area& band, Bitmap& target) {
  for (const Patch& patch : patches) {
    const Area clip = patch.clip.within(band);
    if (clip.isEmpty()) continue;
    drawTriangle(patch, {0, 1, 2}, clip, target);
    drawTriangle(patch, {0, 2, 3}, clip, target);
  }
}

}  // namespace

void drawInMemory(std::span<const Patch> patches, Bitmap& target) {
  const int bands = std::clamp(usableCores(), 1, kMostThreads);
  const auto band = [&](int i) {
    return Area{{0, target.height * i / bands}, {target.width, target.height * (i + 1) / bands}};
  };
  // On a single core, threads would only take turns.
  if (bands == 1) return drawBand(patches, band(0), target);
  std::vector<std::jthread> threads;
  for (int i = 0; i < bands; ++i) threads.emplace_back([&, i] { drawBand(patches, band(i), target); });
}

}  // namespace lark
