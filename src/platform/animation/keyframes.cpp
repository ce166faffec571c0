/*
 * Parses a track written as a single value, a list or a map into keys and options. Keys without
 * times stay at 0 until spread() places them, since only the caller knows the span.
 */
#include "platform/animation/keyframes.h"

#include <algorithm>

#include "platform/scene/field_types.h"

namespace lark {

float readSeconds(const Data& data) {
  if (data.asFloat() <= 0) data.fail("expected a time above 0");
  return data.asFloat();
}

Keyframes::Keyframes(const Data& track, Ease defaultEase, Reader& reader) : ease(defaultEase) {
  const auto addUntimed = [&](const Data& values) {
    // A list is split into one key per item, so a single key that is itself a list needs another
    // list around it.
    for (const Data& value : values.isList() ? values.items() : std::span(&values, 1)) keys.push_back({0, value});
  };
  if (!track.isMap()) {
    addUntimed(track);
  } else {
    for (const auto& [key, value] : track.entries()) {
      if (!value) continue;
      if (key.isNumber()) {
        if (key.asFloat() < 0) key.fail("a key can't come before 0");
        if (track["keys"]) key.fail("a track has either `keys` or timed keys");
        keys.push_back({key.asFloat(), value});
        timed = true;
      } else if (key.asText() == "keys") {
        addUntimed(value);
      } else if (key.asText() == "ease") {
        ease = readAs<Ease>(value, reader);
      } else if (key.asText() == "period") {
        period = readSeconds(value);
      } else if (key.asText() == "phase") {
        // Brings the phase into the range from 0 to 1: -0.25 becomes 0.75.
        phase = value.asFloat() - std::floor(value.asFloat());
      } else {
        key.failUnknown("track option", std::vector<std::string>{"keys", "ease", "period", "phase"});
      }
    }
  }
  if (keys.empty()) track.fail("a track needs a key");
  if (timed) std::ranges::stable_sort(keys, {}, &Key::time);
}

void Keyframes::spread(float span, bool steps) {
  if (timed) return;
  // Over a span of 2, four steps start at 0, 0.5, 1 and 1.5, while three blended keys lie at 0, 1
  // and 2. A lone key stays at 0 and never reaches the division.
  const std::size_t gaps = steps ? keys.size() : keys.size() - 1;
  for (std::size_t i = 1; i < keys.size(); ++i) keys[i].time = span * static_cast<float>(i) / static_cast<float>(gaps);
}

}  // namespace lark
