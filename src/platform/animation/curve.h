#pragma once

#include <vector>

#include "platform/assets/data.h"

namespace lark {

struct Reader;

enum class Ease { smooth, linear, step, in, out, overshoot };

// A number that changes with time. As a field it is written like a track of a clip that lasts 1: a constant,
// `[0, 1, 0]` (evenly spaced) or `{0: 0, 0.2: 1, ease: out}`.
class Curve {
 public:
  struct Key {
    float time, value;
    float slope = 0;
  };

  Curve() = default;
  // The keys are in order of time. A smooth curve never swings past them, and if it `repeats` it has no kink at the
  // join.
  Curve(std::vector<Key> keys, Ease ease, bool repeats = false);
  static Curve constant(float value) { return {{{0, value}}, Ease::linear}; }
  // From time 0 to time 1.
  static Curve line(float from, float to) { return {{{0, from}, {1, to}}, Ease::linear}; }

  // Level before the first key and after the last; 0 without keys.
  float at(float time) const;

  void read(const Data& data, Reader& reader);
  Data write() const;

 private:
  std::vector<Key> keys_;
  Ease ease_ = Ease::linear;
};

}  // namespace lark
