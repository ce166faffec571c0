/*
 * Plays sounds through SDL_mixer, whose channels are split between tracks for long sounds and a
 * pool for effects. `playEffect` decodes a file on the calling thread at its first use and keeps
 * the clip for later. `startTrack` launches the decoding on another thread, and `updateTrack` has
 * to be called repeatedly to start the sound once it is ready and to learn when it is over. A
 * chunk points into samples that its Clip owns, so a clip must stay put while a channel plays it.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "platform/system/log.h"

namespace lark {
namespace {

// At 44100 frames a second this is about 23 ms of sound.
constexpr int kBufferFrames = 1024;
// SDL_mixer counts repeats: 0 plays once, -1 loops without end.
constexpr int kForever = -1;

// Copies of an effect that start closer together than this sound like one, only much louder.
constexpr Uint64 kSameInstantMs = 30;
constexpr int kMostCopies = 3;

// SDL_mixer's channels are the tracks, then those for effects.
int effectChannel(int index) { return Mixer::kTracks + index; }

void setVolume(int channel, float volume) {
  // Rounded up so that a faint sound is not lost: 0.001 of 128 is 0.128 and becomes 1, while 0
  // stays 0.
  Mix_Volume(channel, static_cast<int>(std::ceil(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

// Rounds off the peaks of a crowded moment, which would otherwise crackle.
void softenPeaks(void*, Uint8* bytes, int size) {
  // Samples up to 0.7 pass unchanged, and what lies above is squeezed into the remaining 0.3. A
  // sample of 1 has an excess of 0.3 and becomes 0.7 + 0.3 * 0.3 / 0.6 = 0.85.
  constexpr float kKnee = 0.7f;
  constexpr float kRoom = 1 - kKnee;
  for (float& sample : std::span(reinterpret_cast<float*>(bytes), size / sizeof(float))) {
    const float excess = std::abs(sample) - kKnee;
    if (excess > 0) sample = std::copysign(kKnee + kRoom * excess / (kRoom + excess), sample);
  }
}

// Failures end here: empty samples stand for silence, and callers test for them before playing.
Samples readOrLog(const std::string& name, const std::string& path) {
  try {
    if (path.empty()) throw std::runtime_error("it has no file");
    return readSoundFile(path);
  } catch (const std::runtime_error& error) {
    logLine("can't play " + name + ": " + error.what());
    return {};
  }
}

// Waiting for zero seconds asks without blocking.
bool isDone(const std::future<Samples>& decoding) {
  return decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

// The chunk borrows the buffer of `samples`, which must therefore be declared first. A copied Clip
// would point into the other's buffer.
Mixer::Clip::Clip(Samples decoded)
    : samples(std::move(decoded)),
      chunk{.abuf = reinterpret_cast<Uint8*>(samples.data()),
            .alen = static_cast<Uint32>(samples.size() * sizeof(float)),
            .volume = MIX_MAX_VOLUME} {}

Mixer::Mixer(const SoundTable& table) : table_(table) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) throw std::runtime_error(SDL_GetError());
  // With no changes allowed, SDL converts to whatever the device wants.
  if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kSpeakers, kBufferFrames, nullptr, 0) < 0) {
    // Copied before the subsystem is shut down, which may change SDL's error text.
    const std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error(reason);
  }
  Mix_AllocateChannels(kTracks + kEffectChannels);
  Mix_SetPostMix(softenPeaks, nullptr);
}

Mixer::~Mixer() {
  // Closing the device halts the channels before the members, with the samples being played, are
  // destroyed.
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playEffect(const SoundEntry& sound, float volume) {
  Clip& clip = *effectClip(sound);
  if (clip.samples.empty()) return;
  const std::optional<int> index = channelFor(clip);
  if (!index) return;

  effectChannels_[*index] = {&clip, SDL_GetTicks64()};
  setVolume(effectChannel(*index), volume * sound.volume);
  // On a busy channel this cuts off the sound that was there.
  Mix_PlayChannel(effectChannel(*index), &clip.chunk, 0);
}

// Many names share a file, and so a clip.
Mixer::Clip* Mixer::effectClip(const SoundEntry& sound) {
  Clip*& clip = effectClips_[&sound];
  if (!clip) {
    const std::string path = table_.pathOf(sound);
    // A file that can't be read is kept as an empty clip, so it is tried and logged once. Map
    // nodes don't move, so pointers to clips stay good.
    if (!clipsByPath_.contains(path)) clipsByPath_.try_emplace(path, readOrLog(sound.name, path));
    clip = &clipsByPath_.at(path);
  }
  return clip;
}

// A free channel if there is one, but rapid repeats take over from their own oldest copy and never pile up.
std::optional<int> Mixer::channelFor(const Clip& clip) const {
  const auto startOf = [&](int index) { return effectChannels_[index].startedMs; };
  std::optional<int> free, oldest, oldestCopy;
  int copies = 0;
  for (int index = 0; index < kEffectChannels; ++index) {
    if (!Mix_Playing(effectChannel(index))) {
      free = index;
      continue;
    }
    if (!oldest || startOf(index) < startOf(*oldest)) oldest = index;
    if (effectChannels_[index].clip != &clip) continue;

    // A copy began less than 30 ms ago, so this one is dropped.
    if (SDL_GetTicks64() - startOf(index) < kSameInstantMs) return std::nullopt;
    if (!oldestCopy || startOf(index) < startOf(*oldestCopy)) oldestCopy = index;
    ++copies;
  }
  // With three copies playing, the oldest gives way even if a channel is free. Otherwise the
  // oldest sound of any kind does, once all channels are busy.
  if (copies >= kMostCopies) return oldestCopy;
  return free ? free : oldest;
}

void Mixer::startTrack(int track, const SoundEntry& sound, bool loop) {
  stopTrack(track);
  // The name and path are copied for the thread, which touches neither the table nor the mixer.
  tracks_[track].decoding = std::async(std::launch::async, readOrLog, sound.name, table_.pathOf(sound));
  tracks_[track].volume = sound.volume;
  tracks_[track].loop = loop;
}

bool Mixer::updateTrack(int track, float volume) {
  std::erase_if(abandoned_, isDone);

  Track& playing = tracks_[track];
  setVolume(track, volume * playing.volume);
  if (playing.decoding.valid()) {
    if (!isDone(playing.decoding)) return true;
    // `get` leaves the future invalid, so this branch runs once for each start. An empty clip is
    // not played, and the track then counts as over.
    Clip& clip = playing.clip.emplace(playing.decoding.get());
    if (!clip.samples.empty()) Mix_PlayChannel(track, &clip.chunk, playing.loop ? kForever : 0);
  }
  return Mix_Playing(track);
}

void Mixer::stopTrack(int track) {
  // Halted first, because the channel reads from the clip's memory.
  Mix_HaltChannel(track);
  tracks_[track].clip.reset();
  if (tracks_[track].decoding.valid()) abandoned_.push_back(std::move(tracks_[track].decoding));
}

}  // namespace lark
