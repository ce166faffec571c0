#pragma once

#include <map>

#include "platform/math/vectors.h"

union SDL_Event;
struct _SDL_GameController;

namespace lark {

// Passes what SDL reports of keyboard, mouse, touch screen and controllers on to `input()`. It opens controllers as
// they are plugged in.
class Devices {
 public:
  Devices();
  Devices(const Devices&) = delete;
  Devices& operator=(const Devices&) = delete;
  ~Devices();

  // `windowSize` is in the units of the mouse's events, which a dense display makes larger than pixels.
  void handle(const SDL_Event& event, Vec2 windowSize);

 private:
  void plugIn(int deviceIndex);
  void unplug(int id);

  std::map<int, _SDL_GameController*> controllers_;
};

}  // namespace lark
