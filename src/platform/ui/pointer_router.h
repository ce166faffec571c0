#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/system/service.h"

namespace lark {

class Touchable;
struct Pointer;

// Hands each finger, and the mouse, to the widget that it lands on.
class PointerRouter : public Service<PointerRouter> {
 public:
  // The topmost widget under the mouse, while the player uses the mouse; else null.
  Touchable* hovered() const;

  // For the engine, before the frame's handlers.
  void update();

 private:
  struct Grip {
    std::int64_t pointer;
    Ref<Touchable> widget;
    // A widget that was hidden and shown again has let go.
    std::uint32_t activation;
  };

  void grab(const Pointer& pointer);
  bool follow(const Grip& grip);

  std::vector<Grip> grips_;
  Ref<Touchable> hovered_;
  bool mouseInUse_ = false;
};

inline PointerRouter& pointerRouter() { return PointerRouter::current(); }

}  // namespace lark
