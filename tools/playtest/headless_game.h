#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/kinds.h"
#include "platform/engine.h"
#include "platform/scene/object.h"
#include "playtest/event_record.h"

namespace lark {

class Renderer;

// Something asked of the headless game that makes no sense: an unknown key, object or edition, say.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct HeadlessOptions {
  std::uint32_t seed = 1;
  int fps = 60;
  // Stored as the player's choice, 1 to 3. Without one the save stays as it is.
  std::optional<int> difficulty;
  std::string edition = "PC";
  // In a battle the heroine is handed back whatever HP and lives each frame cost her.
  bool invulnerable = false;
  // Empty keeps the store in memory.
  std::string saveFile;
  // Empty is the project's own.
  std::string assetsFolder;
  // Put into the store before the launch.
  std::map<std::string, double> stored;
  std::shared_ptr<ApplicationLayer> application;
  int width = 1280, height = 720;
  // Gets a picture every ten seconds.
  std::string picturesFolder;
  // Draws every frame from the launch on as a window without a GPU does, and at a window's pace, so that the work that
  // the drawing does on other threads has the time that it would have there.
  bool drawsLikeAWindow = false;
  // Gets each event as "SECONDS KIND DETAIL".
  std::function<void(EventKind kind, const std::string& line)> onEvent;
};

// Loaded once a process, so that launching is cheap. Empty is the project's own folder.
std::shared_ptr<const AssetLibrary> sharedAssets(const std::string& folder = {});

// The real game on the real assets, launched with no display and played a frame at a time. While it lives, the
// engine's services (`store()`, `bridge()`, `findObject`...) are its own.
class HeadlessGame {
 public:
  explicit HeadlessGame(HeadlessOptions options = {});
  ~HeadlessGame();

  const HeadlessOptions& options() const { return options_; }

  // Tears the game down now, which flushes the store, so that a fault on the way out can still be seen.
  void quit();

  // --- Time, as the player's watch shows it: it goes on while the game is paused.

  double seconds() const { return static_cast<double>(frames_) / options_.fps; }
  void frame();
  // How long the last frame took to play, and to draw if it draws like a window.
  struct FrameTimes {
    double playMs = 0, drawMs = 0;
  };
  FrameTimes lastFrameTimes() const { return lastFrameTimes_; }
  void wait(double seconds);
  // False if the time ran out first.
  bool waitUntil(const std::function<bool()>& done, double seconds);

  // --- Input. Keys go by their SDL names.

  // Both count from the next frame.
  void hold(std::string_view key);
  void release(std::string_view key);
  // Each of these takes two frames: one down, one up.
  void press(std::string_view key);
  // A controller's button, by its SDL name ("a", "start").
  void pressButton(std::string_view button);
  void click(std::string_view widgetPath);
  // In pixels from the bottom left corner.
  void clickAt(Vec2 screenPoint);

  // --- Short cuts through the menus

  // Sits out the advice panel and takes the language that the chooser offers. From a later screen it drops everything.
  void reachTitle();
  // Saves a game with the earlier stages cleared and upgrades in proportion, and confirms the start of that stage.
  // Without a difficulty it is the chosen one, or Normal. `rivalLevel` counts only in the rival's stage.
  void startStage(int stage, std::optional<Difficulty> difficulty = {}, int rivalLevel = 1);

  // --- Looking

  // A scene object; a UsageError if there is none.
  Object& operator[](std::string_view path) const;
  // Writes a PNG of what the player sees.
  void picture(const std::string& file);
  // While it draws like a window, is told of each picture that a frame had to wait for.
  void onLatePicture(std::function<void(std::string_view picture)> listener);
  // While it draws like a window: whether pictures are still being got ready away from the frames.
  bool isGettingPicturesReady() const;
  // All of them so far, even those taken from `events`.
  int faults() const { return faults_; }
  // A hash of the whole trace.
  std::string digest() const;

  EventRecord events;

 private:
  void hear(EventKind kind, std::string_view detail);

  HeadlessOptions options_;
  std::int64_t frames_ = 0;
  FrameTimes lastFrameTimes_;
  int faults_ = 0;
  bool quitting_ = false;
  std::uint64_t digest_;
  std::optional<Engine> engine_;
  std::unique_ptr<Renderer> renderer_, windowLike_;
};

}  // namespace lark
