#pragma once

#include <array>

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace lark {

// The single-level run's chain of backgrounds, and how far along it she is. See docs/run.md.
class BGUnit_One : public Component {
 public:
  static constexpr int kBackgrounds = 19;
  static constexpr int kFinalSection = 17;  // Its first background.

  bool start = true;
  int BgNum = 1;         // The background that the run has come to.
  int Round = 0;         // How many doors she has taken.
  ObjectRef Bg01, Bg00;  // The last two backgrounds, by turns.
  int BgInNum = 0;       // Whose turn it is: 0 is `Bg01`'s.

  BGUnit_One() { due_.fill(true); }

  void Init();
  // One frame of the chain.
  void StartBGONE();
  // Gets ready the scenery of that background, which may come next.
  static void getReady(int number, Needed when);

  void describe(Schema& s) override;

 private:
  void layOut(int number);
  void changeBackground(ObjectRef next);

  std::array<bool, kBackgrounds> due_;  // Those still to come in this run.
};

}  // namespace lark
