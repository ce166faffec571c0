#pragma once

#include "frontend/story/storyboard.h"

namespace lark {

// The pictures that open a new game. They hand over to the flight.
class FirstStart : public Storyboard {
  Sequence play() override;
};

// The opening flight: she runs up, her pet catches up with her, and both fly off to the level select.
class BgTeaching : public Component {
 public:
  ObjectRef hero, pet;  // Figures, not the real ones.
  ObjectRef zhezhao;    // Zhezhao: mask. It fades the scene in and out.

  void describe(Schema& s) override;
  void onStart() override { startSequence(fly()); }
  void onStep(float dt) override;
  void onFrame(float dt) override;

 private:
  enum class Motion { None, CatchUp, TakeOff, Leave };

  Sequence fly();
  Sequence ZhezhaoEnd();
  void Taps_Warning();

  Motion motion_ = Motion::None;
};

}  // namespace lark
