/*
 * Evaluates a number over time from keys in order. The constructor works out the slopes of a
 * smooth curve once; at() finds the two keys around a time and blends them by the ease, plus a
 * bend from those slopes. For other eases the constructor adds no slopes, so the bend vanishes.
 */
#include "platform/animation/curve.h"

#include <algorithm>

#include "platform/animation/keyframes.h"

namespace lark {
namespace {

float slopeBetween(const Curve::Key& from, const Curve::Key& to) {
  return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

// The harmonic mean is level at a turning point, and never so steep that the curve passes a key.
float slopeThrough(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

float eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158f;  // Goes a tenth too far.
  const float left = 1 - t;
  switch (ease) {
    case Ease::smooth: return t * t * (3 - 2 * t);
    case Ease::step: return 0;
    case Ease::in: return t * t;
    case Ease::out: return 1 - left * left * left;
    case Ease::overshoot: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
    case Ease::linear: break;
  }
  return t;
}

}  // namespace

Curve::Curve(std::vector<Key> keys, Ease ease, bool repeats) : keys_(std::move(keys)), ease_(ease) {
  // With only two keys the slopes stay 0, so a smooth curve leaves and arrives level.
  if (ease != Ease::smooth || keys_.size() < 3) return;
  const std::size_t last = keys_.size() - 1;
  const auto slopeAfter = [&](std::size_t i) { return slopeBetween(keys_[i], keys_[i + 1]); };
  for (std::size_t i = 1; i < last; ++i) keys_[i].slope = slopeThrough(slopeAfter(i - 1), slopeAfter(i));
  if (repeats) keys_[0].slope = keys_[last].slope = slopeThrough(slopeAfter(last - 1), slopeAfter(0));
}

float Curve::at(float time) const {
  if (keys_.empty()) return 0;
  // Returning here for late times guarantees that the search below stops with from[1] valid and
  // later than `time`, so the span is above 0. Of keys that share a time, the last counts.
  if (time >= keys_.back().time) return keys_.back().value;
  if (time < keys_.front().time) return keys_.front().value;
  const Key* from = keys_.data();
  while (from[1].time <= time) ++from;
  const Key& to = from[1];
  const float span = to.time - from->time;
  const float t = (time - from->time) / span;
  // Completes a cubic Hermite and is 0 at both keys. For keys 0:0, 1:1, 3:3 the middle slope is 1;
  // at time 0.5 the ease gives 0.5, the bend -0.125 and the result 0.375.
  const float bend = span * t * (1 - t) * (from->slope * (1 - t) - to.slope * t);
  return from->value + (to.value - from->value) * eased(ease_, t) + bend;
}

void Curve::read(const Data& data, Reader& reader) {
  Keyframes written(data, Ease::smooth, reader);
  if (written.period > 0 || written.phase > 0) data.fail("only a track of a clip can repeat");
  written.spread(1, written.ease == Ease::step);
  std::vector<Key> keys;
  for (const auto& [time, value] : written.keys) keys.push_back({time, value.asFloat()});
  *this = Curve(std::move(keys), written.ease);
}

Data Curve::write() const {
  std::vector<Data::Entry> entries;
  for (const Key& key : keys_) entries.push_back({Data::ofNumber(key.time), Data::ofNumber(key.value)});
  entries.push_back({Data::ofText("ease"), Data::ofNumber(static_cast<int>(ease_))});
  return Data::ofMap(std::move(entries));
}

}  // namespace lark
