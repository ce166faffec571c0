#pragma once

#include "platform/assets/asset_names.h"
#include "platform/scene/component.h"

namespace lark {

// Plays one piece of music at a time, when told to. For effects, see `audio().playOnce`.
class AudioSource : public Component {
 public:
  // From 0 to 1. A change is heard at the end of the frame.
  float volume = 1;
  // These two count from the next `play`.
  bool loop = false;
  SoundName clip;

  // From the beginning. If the clip has no entry, the source is left stopped.
  void play();
  void stop();
  bool isPlaying() const;

  void describe(Schema& s) override;
  void onDisable() override { stop(); }
};

}  // namespace lark
