/*
 * Holds the finished sound files to common bounds of loudness, so that no effect or tune stands
 * out from the others.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>

#include "platform/assets/asset_library.h"
#include "platform/audio/sound_file.h"
#include "platform/audio/sound_table.h"

namespace lark {
namespace {

struct Level {
  float peak = 0;
  double decibels = 0;
};

// Works on squares, which spares taking absolute values, and the root at the end gives the peak
// back. A steady 0.1 yields a peak of 0.1 and -20 decibels. Silence yields minus infinity, which
// fails the bound below.
Level levelOf(std::span<const float> samples) {
  float peak = 0;
  double energy = 0;
  // Plain pointers, since tests are not optimised and this sees a hundred million samples.
  for (const float *sample = samples.data(), *end = sample + samples.size(); sample != end; ++sample) {
    const float square = *sample * *sample;
    if (square > peak) peak = square;
    energy += square;
  }
  return {std::sqrt(peak), 10 * std::log10(energy / static_cast<double>(samples.size()))};
}

// The loudness of the loudest twentieth of a second, which is what the ear compares between two short effects.
double loudestMomentOf(std::span<const float> samples, size_t window) {
  // A sound shorter than the window keeps this value and so fails its bound.
  double loudest = -200;
  // Neighbouring windows share four fifths, so a short burst isn't split between two. A window
  // below 5 samples would make the step 0 and the loop endless.
  for (size_t start = 0; start + window <= samples.size(); start += window / 5) {
    loudest = std::max(loudest, levelOf(samples.subspan(start, window)).decibels);
  }
  return loudest;
}

TEST(RenderedSounds, EveryNameHasAFileThatIsNeitherSilentNorClipping) {
  const SoundTable table(*AssetLibrary::fromFolder(LARKSPUR_ASSETS "/sounds"));
  ASSERT_FALSE(table.entries().empty());
  // Names may share a file, which is then read only once.
  std::set<std::string> paths;
  for (const auto& [name, sound] : table.entries()) {
    const std::string path = table.pathOf(sound);
    ASSERT_NE(path, "") << name;
    paths.insert(path);
  }

  constexpr int kSecond = kSampleRate * kSpeakers;
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const Samples samples = readSoundFile(path);
    const Level level = levelOf(samples);
    EXPECT_LT(level.peak, 0.9f);
    EXPECT_GT(level.decibels, -30);

    if (path.ends_with(".wav")) {
      EXPECT_NEAR(loudestMomentOf(samples, kSecond / 20), -15, 3) << "an effect is as loud as the others";
    }
    if (path.ends_with(".ogg")) {
      EXPECT_NEAR(level.decibels, -21, 2.5) << "a tune is as loud as the others";
      EXPECT_GT(levelOf(std::span(samples).last(kSecond / 10)).decibels, -40) << "a loop has no gap";
    }
  }
}

}  // namespace
}  // namespace lark
