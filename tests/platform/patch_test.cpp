#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/patch.h"

namespace lark {
namespace {

// Two round blobs with soft edges, side by side and one lower than the other, far enough apart that drawing steps over
// the gap, in a large clear picture with a clear pixel of margin.
Bitmap blobs() {
  Bitmap bitmap(60, 40);
  bitmap.margin = 1;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const float reach = 6 - std::min(std::hypot(x - 14.5f, y - 17.5f), std::hypot(x - 44.5f, y - 22.5f));
      const float alpha = std::clamp(reach / 2, 0.0f, 1.0f);
      bitmap.at(x, y) =
          toPixel({static_cast<float>(x) / bitmap.width, 0.4f, static_cast<float>(y) / bitmap.height, alpha});
    }
  }
  return bitmap;
}

Bitmap backdrop() {
  Bitmap target(90, 70);
  for (int y = 0; y < target.height; ++y) {
    for (int x = 0; x < target.width; ++x) target.at(x, y) = 0xff000000 | (x * 3) << 16 | (y * 3) << 8 | 0x40;
  }
  return target;
}

// The blobs as a screen shows it: upright, turned, enlarged, shrunk, half off the screen, tinted, and a part alone.
std::vector<Patch> patchesOf(Bitmap& bitmap) {
  const Area screen{{0, 0}, {90, 70}};
  const std::array<Vec2, 4> whole{Vec2(0.5f, 39.5f), {59.5f, 39.5f}, {59.5f, 0.5f}, {0.5f, 0.5f}};
  const std::array<Vec2, 4> part{Vec2(20, 30), {40, 30}, {40, 10}, {20, 10}};
  const auto turned = [](Vec2 centre, float radius, float angle) {
    std::array<Vec2, 4> corners;
    for (int i = 0; i < 4; ++i) {
      const float at = angle + i * 1.5708f;
      corners[i] = centre + radius * Vec2(std::cos(at), std::sin(at) * 0.7f);
    }
    return corners;
  };
  return {
      {&bitmap, {Vec2(2, 42), {62, 42}, {62, 2}, {2, 2}}, whole, {}, screen},
      {&bitmap, turned({45, 35}, 30, 0.4f), whole, {}, screen},
      {&bitmap, {Vec2(-40, 110), {140, 110}, {140, -10}, {-40, -10}}, whole, {0.5f, 0.3f, 0.2f, 0.8f}, screen},
      {&bitmap, {Vec2(60, 60), {75, 60}, {75, 50}, {60, 50}}, whole, {}, screen},
      {&bitmap, {Vec2(70, 40), {130, 40}, {130, 0}, {70, 0}}, whole, {0.3f, 0.3f, 0.3f, 0}, screen},
      {&bitmap, {Vec2(5, 68), {35, 68}, {35, 45}, {5, 45}}, part, {}, {{10, 50}, {80, 70}}},
  };
}

TEST(Patches, ABitmapThatKeepsOnlyWhatShowsDrawsAsTheWholePictureDoes) {
  Bitmap whole = blobs();
  Bitmap kept = keptWhereItShows(whole);
  ASSERT_LT(kept.pixels.size(), whole.pixels.size() / 2);
  ASSERT_EQ(kept.inkInRows.of(20 - kept.keptAt.y).size(), 2u);
  EXPECT_EQ(wholeOf(kept).pixels, whole.pixels);

  Bitmap fromWhole = backdrop(), fromKept = backdrop();
  drawInMemory(patchesOf(whole), fromWhole);
  drawInMemory(patchesOf(kept), fromKept);
  EXPECT_EQ(fromKept.pixels, fromWhole.pixels);
  EXPECT_NE(fromWhole.pixels, backdrop().pixels);
}

}  // namespace
}  // namespace lark
