#pragma once

#include <cstdint>

#include "platform/system/service.h"

namespace lark {

// Game time. Everything is in scaled seconds unless its name says "real".
class Clock : public Service<Clock> {
 public:
  // The length of the running frame, or of the step while one runs.
  float delta() const { return inStep_ ? stepDelta_ : frameDelta_; }
  float realDelta() const { return realDelta_; }
  double now() const { return now_; }
  double realNow() const { return realNow_; }
  // Forgives the rounding of summed frame times, so that 30 frames of 1/60 s make half a second.
  bool reached(double time) const { return now_ + 1e-5 >= time; }

  // A new scale counts from the next frame.
  float scale() const { return scale_; }
  void setScale(float scale);

  float stepLength() const { return stepLength_; }
  void setStepLength(float seconds);

  std::uint64_t frameNumber() const { return frameNumber_; }
  std::uint64_t stepNumber() const { return stepNumber_; }
  bool inStep() const { return inStep_; }
  // How far this frame lies between the last step and the next, from 0 to 1.
  float stepBlend() const;

  // For the engine's loop: `beginFrame`, then a step for as long as `beginStep` finds one due.
  void beginFrame(float realSeconds);
  bool beginStep();
  void endStep() { inStep_ = false; }

 private:
  float scale_ = 1;
  float stepLength_ = 0.02f;
  float frameDelta_ = 0, stepDelta_ = 0, realDelta_ = 0;
  double now_ = 0, realNow_ = 0, unstepped_ = 0;
  std::uint64_t frameNumber_ = 0, stepNumber_ = 0;
  bool inStep_ = false;
};

inline Clock& gameClock() { return Clock::current(); }
inline float frameTime() { return gameClock().delta(); }
inline void setTimeScale(float scale) { gameClock().setScale(scale); }

}  // namespace lark
