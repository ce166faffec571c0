#pragma once

#include <optional>
#include <utility>

#include "platform/render/area.h"
#include "platform/system/service.h"

namespace lark {

struct Resolution {
  int width, height;
  bool fullScreen;

  bool operator==(const Resolution&) const = default;
};

// The ways in which a hand-held device may turn the picture.
struct Orientations {
  bool autoRotate = true;
  bool landscapeLeft = true, landscapeRight = true;
  bool portrait = true, portraitUpsideDown = true;
};

// What the game knows of its window and asks of it. The window, if there is one, follows it after each frame.
// Screen positions are in pixels from the bottom left corner, with y up as in the world.
class Screen : public Service<Screen> {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  Vec2 size() const { return {width_, height_}; }
  float aspect() const { return size().x / size().y; }
  // No notch or rounded corner hides any of a desktop window.
  Area safeArea() const { return {{0, 0}, size()}; }
  // A size without area, as a minimised window may report, is ignored.
  void setSize(int width, int height);

  void requestResolution(int width, int height, bool fullScreen) { resolution_ = {width, height, fullScreen}; }
  std::optional<Resolution> takeResolutionRequest() { return std::exchange(resolution_, std::nullopt); }

  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  Orientations orientations;
  bool neverSleeps = false;
  bool cursorVisible = true;
  // An upper limit: the display's own rate is never exceeded. 0 sets none.
  int targetFrameRate = 0;

 private:
  int width_ = 1280, height_ = 720;
  std::optional<Resolution> resolution_;
  bool quitRequested_ = false;
};

inline Screen& screen() { return Screen::current(); }

}  // namespace lark
