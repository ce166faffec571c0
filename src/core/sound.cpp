/*
 * Routes music to two looping sources and effects to one-shot playback at a shared volume. The
 * static calls go through `_instance`, so the Sound component must have loaded before anything
 * plays or sets a volume.
 */
#include "core/sound.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/script.h"

namespace lark {
namespace {

void playLooping(AudioSource& source, SoundName clip) {
  source.loop = true;
  source.stop();
  source.clip = std::move(clip);
  source.play();
}

// The cast comes before the division: 50 gives 0.5, where whole numbers would give 0.
float volumeOf(int percent) { return static_cast<float>(percent) / Sound::kFullVolume; }

}  // namespace

void Sound::PlayAudioByName(std::string_view name) { audio().playOnce(name, _instance->audiosourceSE->volume); }

void Sound::PlayAudioBy(const SoundName& clip) {
  if (clip) PlayAudioByName(clip.name);
}

void Sound::PlayMusicByName(std::string_view name) { playLooping(*_instance->audiosource, {std::string(name)}); }

void Sound::PlayMusicByName2(const SoundName& clip) { playLooping(*_instance->audiosource2, clip); }

// Takes the volume as it is, not in percent, and leaves `audiosource2` alone; the next
// `setMusicPercent` overwrites it.
void Sound::PlayAudioVolume(float musicVolume) { _instance->audiosource->volume = musicVolume; }

void Sound::setMusicPercent(int percent) {
  _instance->audiosource->volume = _instance->audiosource2->volume = volumeOf(percent);
}

void Sound::setEffectsPercent(int percent) { _instance->audiosourceSE->volume = volumeOf(percent); }

void Sound::describe(Schema& s) {
  FIELDS(s, audiosource, audiosource2, audiosourceSE);
  METHODS(s, PlayAudioBy, PlayMusicByName2, PlayAudioVolume);
  s.method(
      "PlayAudioByName", +[](const std::string& name) { PlayAudioByName(name); });
  s.method(
      "PlayMusicByName", +[](const std::string& name) { PlayMusicByName(name); });
}

// `name` is taken by value so that the sequence owns it during the wait; a reference could outlive
// the caller's string.
Sequence PlayAudio(float delay, std::string name) {
  co_await Wait{delay};
  Sound::PlayAudioByName(name);
}

void SoundPlayOnce::describe(Schema& s) { FIELDS(s, audio, IsOtherMusic); }

void SoundPlayOnce::onEnable() {
  // `PlayMusicByName2` does not check for an unset clip and would stop the music already on
  // `audiosource2`.
  if (!audio) return;
  IsOtherMusic ? Sound::PlayMusicByName2(audio) : Sound::PlayAudioBy(audio);
}

}  // namespace lark
