/*
 * Advances game time by frames and cuts it into fixed steps. `beginFrame` adds scaled time to
 * `unstepped_` and `beginStep` takes out one step at a time, so a remainder carries over.
 */
#include "platform/system/clock.h"

#include <algorithm>

namespace lark {
namespace {

constexpr float kLongestFrame = 0.1f;
constexpr float kShortestStep = 0.0001f;
constexpr double kRounding = 1e-6;

}  // namespace

void Clock::setScale(float scale) { scale_ = std::max(0.0f, scale); }

void Clock::setStepLength(float seconds) { stepLength_ = std::max(kShortestStep, seconds); }

// The rounding allowance in `beginStep` can leave `unstepped_` slightly below zero, hence the
// lower bound.
float Clock::stepBlend() const { return std::clamp(static_cast<float>(unstepped_) / stepLength_, 0.0f, 1.0f); }

void Clock::beginFrame(float realSeconds) {
  ++frameNumber_;
  realDelta_ = std::clamp(realSeconds, 0.0f, kLongestFrame);
  frameDelta_ = realDelta_ * scale_;
  realNow_ += realDelta_;
  now_ += frameDelta_;
  unstepped_ += frameDelta_;
}

bool Clock::beginStep() {
  // With steps of 0.02 s, a first frame of 0.05 s gives two and leaves 0.01 s.
  if (frameDelta_ == 0 || unstepped_ + kRounding < stepLength_) return false;
  unstepped_ -= stepLength_;
  stepDelta_ = stepLength_;
  ++stepNumber_;
  inStep_ = true;
  return true;
}

}  // namespace lark
