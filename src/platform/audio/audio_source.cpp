/*
 * Passes an audio source's calls on to the current Audio, which holds the playing state, and lists
 * its fields and methods for the schema.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio.h"
#include "platform/scene/schema.h"

namespace lark {

void AudioSource::play() { audio().play(*this); }

void AudioSource::stop() { audio().stop(*this); }

bool AudioSource::isPlaying() const { return audio().isPlaying(*this); }

void AudioSource::describe(Schema& s) {
  FIELDS(s, volume, loop, clip);
  METHODS(s, play, stop, isPlaying);
}

}  // namespace lark
