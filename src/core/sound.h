#pragma once

#include <string>
#include <string_view>

#include "platform/assets/asset_names.h"
#include "platform/scene/component.h"

namespace lark {

class AudioSource;

// Plays the game's music and effects by name. A name without a clip plays nothing.
class Sound : public Component {
 public:
  static constexpr int kFullVolume = 100;

  static inline Ref<Sound> _instance;

  Ref<AudioSource> audiosource;    // The music.
  Ref<AudioSource> audiosource2;   // Music that a placed object brings along.
  Ref<AudioSource> audiosourceSE;  // Plays nothing itself: its volume is that of all effects.

  static void PlayAudioByName(std::string_view name);
  // Nothing if the clip is unset.
  static void PlayAudioBy(const SoundName& clip);
  // Music loops, and starts from its beginning even if it was already playing.
  static void PlayMusicByName(std::string_view name);
  static void PlayMusicByName2(const SoundName& clip);
  static void PlayAudioVolume(float musicVolume);
  static void setMusicPercent(int percent);
  static void setEffectsPercent(int percent);

  void describe(Schema& s) override;
  void onLoad() override { _instance = this; }
};

// An effect after a delay, for a component to start beside its own sequence.
Sequence PlayAudio(float delay, std::string name);

// Plays its clip whenever its object is enabled.
struct SoundPlayOnce : Component {
  SoundName audio;
  bool IsOtherMusic = false;

  void describe(Schema& s) override;
  void onEnable() override;
};

}  // namespace lark
