#include <fmt/core.h>

#include <chrono>
#include <thread>

#include "platform/assets/asset_library.h"
#include "platform/render/picture_cache.h"
#include "platform/test_world.h"
#include "playtest/project_folder.h"

namespace lark {
namespace {

// On the game's own pictures.
class Pictures : public testing::Test {
 protected:
  void SetUp() override {
    const std::string yaml = "Scene/start: {}\n";
    world_.emplace(yaml, nullptr, EngineOptions{.assets = AssetLibrary::fromText(yaml, inProject("assets/pictures"))});
  }

  std::optional<TestWorld> world_;
};

// Of the whole picture, where the bitmap keeps only what shows.
std::string hashOf(const Bitmap& kept) {
  const Bitmap bitmap = wholeOf(kept);
  std::uint64_t hash = 0xcbf29ce484222325;
  const auto add = [&](std::uint32_t word) {
    for (int byte = 0; byte < 4; ++byte) hash = (hash ^ (word >> 8 * byte & 0xff)) * 0x100000001b3;
  };
  for (const int each : {bitmap.width, bitmap.height, bitmap.margin}) add(static_cast<std::uint32_t>(each));
  for (const Pixel pixel : bitmap.pixels) add(pixel);
  return fmt::format("{:016x}", hash);
}

struct Case {
  const char* picture;
  float pixels;  // Along the longer side.
  float outline;
  const char* hash;
};

// Scenery, a creature in its ink edge, a soft glow and a drawn dot, each at a size that it is shown at.
constexpr Case kCases[] = {
    {"chapter1/lane", 1900, 0, "a6e45bf17d76042b"},       {"monsters/fur_ball", 300, 0.015f, "e20ea4d7bb436d28"},
    {"bosses/owl/head", 700, 0.015f, "552ca4667d926cca"}, {"hero/head_calm", 60, 0, "1c7284464ae35419"},
    {"skills/wave", 500, 0, "f48cf29edb057f8c"},          {"<dot>", 30, 0, "328ac24773ff94b0"},
};

TEST_F(Pictures, AreMadeByteForByteAsTheyAlwaysHaveBeenOnAnyThread) {
  for (const bool warmed : {false, true}) {
    PictureCache cache;
    cache.resizesInBackground = true;
    const auto scaleOf = [&](const Case& c) {
      const Vec2 size = cache.sizeOf(c.picture);
      return c.pixels / std::max(size.x, size.y);
    };
    if (warmed) {
      cache.warming = true;
      for (const Case& c : kCases) cache.picture(c.picture, scaleOf(c), c.outline);
      cache.warming = false;
    }
    for (const Case& c : kCases) {
      EXPECT_EQ(hashOf(cache.picture(c.picture, scaleOf(c), c.outline)), c.hash) << c.picture << " warmed: " << warmed;
    }
  }
}

}  // namespace
}  // namespace lark
