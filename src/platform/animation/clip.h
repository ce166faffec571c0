#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/animation/keyframes.h"

namespace lark {

// What a track changes. Those up to `flash` work on top of the resting value; the others replace it.
enum class Property {
  x,
  y,
  z,
  position,
  rotation,
  scale,
  scaleX,
  scaleY,
  color,
  alpha,
  flash,
  picture,
  active,
  collider,
  field
};

// A clip as it was written. It names children but belongs to no object, so all that use it share it.
struct Clip {
  struct Track {
    Data name;         // For errors.
    std::string path;  // Empty for the object that plays the clip.
    Property property;
    std::string component, field;
    Keyframes frames;
    float span = 0;
  };
  struct Cue {
    float time;
    Data calls;
    std::string sound;
  };

  // `data` is a map of options, tracks and parts, the path of one, or a list of these that play together.
  Clip(const Data& data, Reader& reader);

  std::vector<Track> tracks;
  std::vector<Cue> cues;  // In order of time.
  float length = 0;
  std::optional<float> fade;
  std::optional<bool> loop;
  bool hold = false;     // Stays on its last pose.
  bool final = false;    // Holds, and no trigger or bool leaves it.
  bool finish = false;   // Triggers wait for its end.
  bool start = false;    // Plays on enabling.
  bool ambient = false;  // Runs under every state.
  Data next;
};

[[noreturn]] void failUnknownProperty(const Data& name);

// Whether the text stands for a clip of the assets rather than for a neighbouring state.
inline bool isClipPath(std::string_view text) { return text.find('/') != std::string_view::npos; }

}  // namespace lark
