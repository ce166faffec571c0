/*
 * Runs the engine without a display, one fixed-length frame at a time, and listens to all that it
 * traces. Time is the number of frames played divided by the frame rate, so waits and event stamps
 * follow the game and not the wall clock. Each event goes through `hear`, which feeds the record,
 * the fault count, the digest and the caller's listener. The renderers are made only when first
 * needed, and are dropped before the engine.
 */
#include "playtest/headless_game.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "app/components.h"
#include "app/edition.h"
#include "platform/assets/asset_library.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene.h"
#include "platform/system/enum_names.h"
#include "platform/system/screen.h"
#include "platform/system/store.h"
#include "playtest/invulnerability.h"
#include "playtest/project_folder.h"

namespace lark {
namespace {

constexpr int kSecondsBetweenPictures = 10;

// The digest is a 64-bit FNV-1a hash.
constexpr std::uint64_t kHashBasis = 0xcbf29ce484222325;
constexpr std::uint64_t kHashPrime = 0x100000001b3;

}  // namespace

std::shared_ptr<const AssetLibrary> sharedAssets(const std::string& folder) {
  static std::map<std::string, std::shared_ptr<const AssetLibrary>> libraries;
  // A load that throws leaves a null entry behind, so the next call for that folder tries again.
  auto& library = libraries[folder];
  if (!library) library = AssetLibrary::fromFolder(folder.empty() ? inProject("assets") : folder);
  return library;
}

HeadlessGame::HeadlessGame(HeadlessOptions options) : options_(std::move(options)), digest_(kHashBasis) {
  engine_.emplace(EngineOptions{
      .assets = sharedAssets(options_.assetsFolder),
      .components = &gameComponents(),
      .seed = options_.seed,
      .saveFile = options_.saveFile,
      .templateBuilding = EngineOptions::TemplateBuilding::first,
      .application = options_.application,
      .listener = [this](EventKind kind, std::string_view detail) { hear(kind, detail); },
  });
  // The screen and the store belong to the engine, so they are set up once it exists, but before
  // the launch, so that the game starts with them. `stored` comes after the difficulty and so wins
  // if it also names SAVE_DL.
  screen().setSize(options_.width, options_.height);
  chooseEdition(options_.edition);
  if (options_.difficulty) store().setInt("SAVE_DL", *options_.difficulty);
  for (const auto& [key, value] : options_.stored) store().setNumber(key, value);
  events.take(EventKind::store);  // Those were ours, not the game's.
  engine_->launch();
}

HeadlessGame::~HeadlessGame() { quit(); }

void HeadlessGame::quit() {
  // Set first, because tearing down the engine can trace removals, which `hear` then ignores. A
  // second call, as from the destructor, finds nothing left to do.
  quitting_ = true;
  renderer_.reset();
  windowLike_.reset();
  engine_.reset();
}

void HeadlessGame::frame() {
  using Clock = std::chrono::steady_clock;
  const auto milliseconds = [](Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
  };
  const Clock::time_point start = Clock::now();
  // Counted before playing, so at 60 frames a second the first frame's events are stamped 0.017,
  // and those of the launch 0.000.
  ++frames_;
  const auto play = [this] { engine_->frame(1.0f / static_cast<float>(options_.fps)); };
  options_.invulnerable ? playUnharmed(play) : play();
  const Clock::time_point played = Clock::now();
  lastFrameTimes_.playMs = milliseconds(played - start);
  if (options_.drawsLikeAWindow) {
    if (!windowLike_) windowLike_ = std::make_unique<Renderer>(true);
    windowLike_->frame(screen().width(), screen().height());
    lastFrameTimes_.drawMs = milliseconds(Clock::now() - played);
    // Counts from the frame's start: at 60 frames a second a frame that took 10 ms sleeps about
    // 6.7 ms more, and one that took 20 ms not at all.
    std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / options_.fps));
  }
  // At 60 frames a second this is true every 600 frames, and frame 600 is saved as 0010.png.
  if (!options_.picturesFolder.empty() && frames_ % (kSecondsBetweenPictures * options_.fps) == 0) {
    picture(fmt::format("{}/{:04}.png", options_.picturesFolder, frames_ / options_.fps));
  }
}

void HeadlessGame::wait(double seconds) {
  waitUntil([] { return false; }, seconds);
}

bool HeadlessGame::waitUntil(const std::function<bool()>& done, double seconds) {
  // Whole frames are counted: 0.05 seconds at 60 a second is 3. The condition is tested before
  // each frame and once more after the last, so even a wait of zero seconds tests it once.
  for (double left = std::round(seconds * options_.fps); !done(); --left) {
    if (left <= 0) return false;
    frame();
  }
  return true;
}

Object& HeadlessGame::operator[](std::string_view path) const {
  if (const ObjectRef found = findObject(path)) return *found;
  std::vector<std::string> names;
  for (Object* root : Scene::current().roots()) root->forTree([&](Object& each) { names.push_back(each.name); });
  throw UsageError(unknownName("object", path, names));
}

void HeadlessGame::picture(const std::string& file) {
  if (!renderer_) renderer_ = std::make_unique<Renderer>();
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  renderer_->savePicture(file, screen().width(), screen().height());
}

void HeadlessGame::onLatePicture(std::function<void(std::string_view picture)> listener) {
  if (!windowLike_) windowLike_ = std::make_unique<Renderer>(true);
  windowLike_->onRasterise(std::move(listener));
}

bool HeadlessGame::isGettingPicturesReady() const { return windowLike_ && windowLike_->isGettingReady(); }

std::string HeadlessGame::digest() const { return fmt::format("{:016x}", digest_); }

void HeadlessGame::hear(EventKind kind, std::string_view detail) {
  if (quitting_ && kind == EventKind::remove) return;
  // The digest and the fault count are kept apart from the record, so clearing `events` changes
  // neither.
  events.add(kind, detail);
  if (kind == EventKind::fault) ++faults_;
  const std::string line = fmt::format("{:.3f} {} {}", seconds(), enumName(kind), detail);
  for (const unsigned char byte : line) digest_ = (digest_ ^ byte) * kHashPrime;
  if (options_.onEvent) options_.onEvent(kind, line);
}

}  // namespace lark
