#pragma once

#include <span>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/system/service.h"

namespace lark {

class Button;

// The one selected button, which "Left", "Right", "Up" and "Down" move and "Ok" clicks.
//
// A button can be reached while it is usable, focusable and under no mask. The focus rests on the last chosen button
// that can be reached, or else on the first that can. So a button may be selected before its panel opens, closing a
// dialogue leads back to where the player was, and the keys are never dead.
class Focus : public Service<Focus> {
 public:
  // While no button can be reached, this stays the one that it was.
  Ref<Button> selected() const { return selected_; }
  // An empty handle leaves nothing selected until the player next presses a menu key.
  void select(Ref<Button> button);
  // Whether the selected button could be reached when the frame's input was read.
  bool isShown() const { return shown_; }

  // For the engine, before the frame's handlers.
  void update();

 private:
  void settle(std::span<Button* const> reachable);
  void moveTo(Button* button);

  Ref<Button> selected_;
  std::vector<Ref<Button>> chosen_;  // The latest last.
  bool cleared_ = false, shown_ = false;
};

inline Focus& focus() { return Focus::current(); }

}  // namespace lark
