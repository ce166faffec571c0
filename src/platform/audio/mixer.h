#pragma once

#include <SDL_mixer.h>

#include <array>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/sound_file.h"
#include "platform/audio/sound_table.h"

namespace lark {

// The open sound device. A sound whose file can't be read is logged and stays silent.
class Mixer {
 public:
  // A track plays one long sound, which can be stopped and turned up or down.
  static constexpr int kTracks = 4;

  // Throws std::runtime_error if there is no device.
  explicit Mixer(const SoundTable& table);
  ~Mixer();

  void playEffect(const SoundEntry& sound, float volume);

  // Returns at once: the file is decoded on another thread, and a later `updateTrack` starts it.
  void startTrack(int track, const SoundEntry& sound, bool loop);
  // False once the sound is over.
  bool updateTrack(int track, float volume);
  void stopTrack(int track);

 private:
  static constexpr int kEffectChannels = 24;

  struct Clip {
    explicit Clip(Samples decoded);
    Clip(const Clip&) = delete;

    Samples samples;
    Mix_Chunk chunk;
  };
  struct Track {
    std::future<Samples> decoding;
    std::optional<Clip> clip;
    float volume = 1;
    bool loop = false;
  };
  struct EffectChannel {
    const Clip* clip = nullptr;
    Uint64 startedMs = 0;
  };

  Clip* effectClip(const SoundEntry& sound);
  std::optional<int> channelFor(const Clip& clip) const;

  const SoundTable& table_;
  std::array<Track, kTracks> tracks_;
  // Dropping a future waits for its thread, so those of stopped tracks finish here.
  std::vector<std::future<Samples>> abandoned_;

  std::map<std::string, Clip> clipsByPath_;
  std::map<const SoundEntry*, Clip*> effectClips_;
  std::array<EffectChannel, kEffectChannels> effectChannels_;
};

}  // namespace lark
