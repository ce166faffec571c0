#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/scene/component.h"

namespace lark {

// Shows a piece of the story, a frame at a time. It reads no input.
class Storyboard : public Component {
 public:
  struct Cue {
    float delay;  // From the start of its frame.
    const char* sound;
  };

  struct Frame {
    float seconds;
    std::vector<Cue> cues = {};
    const char* music = nullptr;  // Starts with the frame.
  };

  // What becomes of a frame when the next is shown.
  enum class Turn { Replace, Overlay };

  std::array<ObjectRef, 10> pictures;  // JQ, juqing: story.
  bool isstart = true;

  void describe(Schema& s) override;
  void onFrame(float dt) override;

 protected:
  virtual Sequence play() = 0;
  Sequence showFrames(std::span<const Frame> frames, Turn turn = Turn::Replace);
};

}  // namespace lark
