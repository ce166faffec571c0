#pragma once

#include <string>
#include <vector>

#include "platform/animation/clip_player.h"

namespace lark {

// Chooses among its clips by named triggers and bools; each asks for the clip of its name, and unknown names are
// ignored. Enabling resets it, so what is asked of it while it is off is lost.
class Animator : public ClipPlayer {
 public:
  // Latches until it can be used. One that asks for the current state does not restart it.
  void trigger(std::string_view name);
  // The state lasts while the bool is on, and clips that play once pass over it. The latest to come on shows.
  void setBool(std::string_view name, bool on);
  // At once and from its start, whatever is playing.
  void play(std::string_view state);

  void describe(Schema& s) override;
  void onAnimate(float dt) override;

 private:
  // A state to come back to: that of a bool which is on or, with no `flag`, the last that loops or holds.
  struct Standing {
    std::string flag;
    int clip;
    bool entered = false;
  };

  void reset() override;
  void enter(int clip);
  void leaveFinished();
  void useTriggers();
  void showStanding();
  Standing& standing();
  bool mayInterrupt(int clip) const;

  std::vector<int> triggers_;
  std::vector<Standing> standing_;
  bool passing_ = false;  // The current clip plays once over the standing one.
};

}  // namespace lark
