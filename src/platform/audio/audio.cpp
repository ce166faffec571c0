/*
 * Keeps track of which AudioSource uses which mixer track, and passes requests on if there is a
 * mixer. `play` finds the clip, takes the first free slot in `tracks_` and starts the mixer track
 * of the same index; `update` polls the tracks and frees those that have ended. The slots are
 * filled without a device too, so `isPlaying` still answers.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <stdexcept>

#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/system/log.h"

namespace lark {

Audio::Audio(const AssetLibrary& assets, bool openDevice)
    : table_(std::make_unique<SoundTable>(assets)), tracks_(Mixer::kTracks) {
  if (!openDevice) return;
  try {
    mixer_ = std::make_unique<Mixer>(*table_);
  } catch (const std::runtime_error& error) {
    logLine(std::string("no sound device, so the game is silent: ") + error.what());
  }
}

// Defined here because the unique_ptrs need `SoundTable` and `Mixer` to be complete types.
Audio::~Audio() = default;

void Audio::playOnce(std::string_view name, float volume) {
  const SoundEntry* sound = table_->find(name);
  if (!sound || hushes_ > 0) return;
  trace(EventKind::sound, name);
  if (mixer_ && volume > 0) mixer_->playEffect(*sound, volume);
}

void Audio::update() {
  for (int track = 0; track < Mixer::kTracks; ++track) {
    const Ref<AudioSource>& source = tracks_[track];
    // Without a device there is no end to wait for: a looping source goes on until stopped, and
    // others end at the next update.
    const bool goesOn = source && (mixer_ ? mixer_->updateTrack(track, source->volume) : source->loop);
    if (!goesOn) freeTrack(track);
  }
}

void Audio::play(AudioSource& source) {
  if (hushes_ > 0) return;
  // Frees the source's own track first, so a restart takes no second one and works even when all
  // are in use.
  stop(source);
  const SoundEntry* sound = table_->find(source.clip.name);
  if (!sound) return;
  const auto free = std::ranges::find_if(tracks_, [](const Ref<AudioSource>& user) { return !user; });
  if (free == tracks_.end()) fault("too many audio sources play at once");

  trace(EventKind::music, sound->name);
  *free = &source;
  if (mixer_) mixer_->startTrack(static_cast<int>(free - tracks_.begin()), *sound, source.loop);
}

void Audio::stop(const AudioSource& source) {
  for (int track = 0; track < Mixer::kTracks; ++track) {
    if (tracks_[track].get() == &source) freeTrack(track);
  }
}

bool Audio::isPlaying(const AudioSource& source) const {
  return std::ranges::any_of(tracks_, [&](const Ref<AudioSource>& user) { return user.get() == &source; });
}

void Audio::freeTrack(int track) {
  tracks_[track] = {};
  if (mixer_) mixer_->stopTrack(track);
}

}  // namespace lark
