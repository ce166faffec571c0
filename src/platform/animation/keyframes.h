#pragma once

#include <vector>

#include "platform/animation/curve.h"

namespace lark {

// The keys and options of one track as they were written, before it is known what kind of value they hold.
struct Keyframes {
  struct Key {
    float time;
    Data value;
  };

  Keyframes(const Data& track, Ease defaultEase, Reader& reader);

  // Gives untimed keys their times. Steps share the span equally; otherwise the last key lies at its end.
  void spread(float span, bool steps);
  float lastTime() const { return timed ? keys.back().time : 0; }

  std::vector<Key> keys;
  bool timed = false;
  Ease ease;
  float period = 0;  // Repeats this often, whatever the clip's length.
  float phase = 0;   // The part of a period by which it runs ahead.
};

float readSeconds(const Data& data);

}  // namespace lark
