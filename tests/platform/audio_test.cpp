/*
 * Runs the real audio path with SDL writing to a file, and judges what is playing by the level of
 * the last sample written. The fixture prepares a folder with assets and constant recordings and
 * sets the environment; a test then calls launch, starts sounds and waits with settlesAt for the
 * expected sum. The last test needs no device and looks only at the traced events.
 */
#include "platform/audio/audio.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/assets/asset_library.h"
#include "platform/audio/audio_source.h"
#include "platform/test_world.h"

namespace lark {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* kAssets = R"(
Scene/start:
  children:
    First: {AudioSource: {clip: tune, loop: true}}
    Second: {AudioSource: {clip: other, loop: true}}
Sounds/tune: {file: title}
Sounds/other: {file: map, volume: 0.5}
Sounds/shot: {file: pew}
Sounds/broken: {file: pop}
)";

// Plays into a file in place of a speaker. Each recording is one steady value, so the last sample is the sum of what
// is playing.
class AudioDevice : public testing::Test {
 protected:
  AudioDevice() {
    // mkdtemp replaces the six X's in place, so it needs a string of its own that can be written
    // to.
    std::string name = fs::temp_directory_path() / "larkspur-audio-XXXXXX";
    folder = mkdtemp(name.data());
    fs::create_directory(folder / "sounds");
    std::ofstream(folder / "assets.yaml") << kAssets;
    record("tune", 0.1f, 0.05f);
    record("map", 0.4f, 0.05f);
    // Thirty seconds, so that the effects are still sounding when their sum is measured, unlike
    // the short recordings, which have to loop.
    record("shot", 0.05f, 30);
    std::ofstream(folder / "sounds/broken.ogg") << "not a sound";
    // SDL reads these when audio is opened, so they must be set before launch.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "output").c_str(), 1);
  }
  ~AudioDevice() override {
    // The world is closed first because its audio output is a file in the folder removed below.
    world.reset();
    unsetenv("SDL_AUDIODRIVER");
    fs::remove_all(folder);
  }

  // Writes a mono WAV file of 32-bit float samples with one value throughout; 0.05 seconds come to
  // 2205 samples or 8820 bytes.
  void record(const std::string& name, float level, float seconds) const {
    constexpr std::uint32_t kRate = 44100;
    const std::vector<float> samples(static_cast<std::size_t>(seconds * kRate), level);
    const auto size = static_cast<std::uint32_t>(samples.size() * sizeof(float));
    std::ofstream file(folder / "sounds" / (name + ".wav"), std::ios::binary);
    // Writes the raw bytes of each value in turn, so the type of an argument decides how wide its
    // header field is: the plain 16 below takes four bytes, the uint16_t constants two.
    const auto put = [&](auto... values) { (file.write(reinterpret_cast<const char*>(&values), sizeof values), ...); };
    constexpr std::uint16_t kFloats = 3, kMono = 1, kBytes = 4, kBits = 32;
    file << "RIFF";
    // The count leaves out the first eight bytes: 4 for WAVE, 24 for the format chunk and 8 for
    // the data chunk's head make 36.
    put(36 + size);
    file << "WAVEfmt ";
    put(16, kFloats, kMono, kRate, kRate * kBytes, kBytes, kBits);
    file << "data";
    put(size);
    file.write(reinterpret_cast<const char*>(samples.data()), size);
  }

  // Not part of the constructor, so that a test can still change the environment before the device
  // is opened.
  void launch() {
    world.emplace("", nullptr, EngineOptions{.assets = AssetLibrary::fromFolder(folder), .headless = false});
  }
  AudioSource& source(const char* name) { return (*world)[name].get<AudioSource>(); }

  // Waits for ten readings in a row near the level, so a value passed on the way doesn't count. It
  // gives up after 1000 tries of at least 10 ms each.
  testing::AssertionResult settlesAt(float level) {
    // As long as nothing could be read this stays NAN, which is not near any level.
    float heard = NAN;
    for (int tries = 0, steady = 0; tries < 1000; ++tries) {
      world->frames(1);
      std::this_thread::sleep_for(10ms);
      std::ifstream output(folder / "output", std::ios::binary);
      output.seekg(-std::streamoff{sizeof heard}, std::ios::end).read(reinterpret_cast<char*>(&heard), sizeof heard);
      steady = std::abs(heard - level) < 0.005f ? steady + 1 : 0;
      if (steady == 10) return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "the output stands at " << heard;
  }

  fs::path folder;
  std::optional<TestWorld> world;
};

TEST_F(AudioDevice, TwoSourcesLoopSideBySideEachAtItsOwnVolume) {
  launch();
  source("First").play();
  source("First").play();
  source("Second").play();
  // Playing First twice must not double it: 0.1 once, plus 0.4 * 0.5 for Second.
  EXPECT_TRUE(settlesAt(0.1f + 0.2f));

  // The source's volume multiplies the one in the assets: 0.4 * 0.5 * 0.25 = 0.05.
  source("Second").volume = 0.25f;
  EXPECT_TRUE(settlesAt(0.1f + 0.05f));

  (*world)["First"].setActive(false);
  EXPECT_TRUE(settlesAt(0.05f));

  source("Second").loop = false;
  source("Second").play();
  EXPECT_TRUE(settlesAt(0));
  EXPECT_FALSE(source("Second").isPlaying());
}

TEST_F(AudioDevice, RapidRepeatsOfAnEffectDoNotPileUp) {
  launch();
  for (int i = 0; i < 10; ++i) {
    audio().playOnce("shot", 1);
    std::this_thread::sleep_for(35ms);
  }
  // Ten overlapping effects would add up to 0.5; only three may sound together, which gives 0.15.
  EXPECT_TRUE(settlesAt(3 * 0.05f));
}

TEST_F(AudioDevice, AnUnreadableFileIsReportedOnce) {
  launch();
  audio().playOnce("broken");
  audio().playOnce("broken");
  EXPECT_THAT(world->events.take(EventKind::log), ElementsAre(HasSubstr("broken.ogg")));
}

TEST_F(AudioDevice, WithoutOneTheGameGoesOnAndSaysSoOnce) {
  // Replaces the fixture's driver with a name SDL doesn't know, so that opening the device fails.
  setenv("SDL_AUDIODRIVER", "none at all", 1);
  launch();
  source("First").play();
  audio().playOnce("shot");
  world->frames(2);
  // Game code may wait on isPlaying, so a source counts as playing even when nothing can be heard.
  EXPECT_TRUE(source("First").isPlaying());
  EXPECT_THAT(world->events.take(EventKind::log), ElementsAre(HasSubstr("no sound device")));
}

TEST(Audio, TracesWhatPlaysAndSkipsUnknownNamesQuietly) {
  TestWorld world(kAssets);
  AudioSource& source = world["First"].get<AudioSource>();
  source.play();
  audio().playOnce("shot");
  audio().playOnce("unheard of");
  // Playing an unknown clip also ends the tune that was on, and leaves neither a music event nor a
  // log line.
  source.clip = {"unheard of"};
  source.play();

  EXPECT_FALSE(source.isPlaying());
  EXPECT_THAT(world.events.take(EventKind::music), ElementsAre("tune"));
  EXPECT_THAT(world.events.take(EventKind::sound), ElementsAre("shot"));
  EXPECT_THAT(world.events.take(EventKind::log), IsEmpty());
}

}  // namespace
}  // namespace lark
