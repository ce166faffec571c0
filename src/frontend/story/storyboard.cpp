/*
 * Plays a story as a timed slideshow. The first frame after isstart is set starts play(), whose
 * sequence can hand a list of frames to showFrames, which waits out each one before showing the
 * next.
 */
#include "frontend/story/storyboard.h"

#include <utility>

#include "core/sound.h"
#include "platform/script.h"

namespace lark {

void Storyboard::describe(Schema& s) {
  s.family("JQ_##", pictures);
  FIELDS(s, isstart);
}

void Storyboard::onFrame(float /*dt*/) {
  if (std::exchange(isstart, false)) startSequence(play());
}

Sequence Storyboard::showFrames(std::span<const Frame> frames, Turn turn) {
  const std::size_t shownAtOnce = turn == Turn::Overlay ? 2 : 1;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    pictures.at(i)->show();
    // With Overlay, frame 2 hides picture 0 and leaves picture 1 beneath it. Whatever is up after
    // the last frame stays up.
    if (i >= shownAtOnce) pictures[i - shownAtOnce]->hide();
    if (frames[i].music) Sound::PlayMusicByName(frames[i].music);
    for (const Cue& cue : frames[i].cues) startSequence(PlayAudio(cue.delay, cue.sound));
    co_await Wait{frames[i].seconds};
  }
}

}  // namespace lark
