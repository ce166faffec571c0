/*
 * Animates the mascot and lets a finger drag a widget. Each frame the mascot checks whether a
 * performance is due; perform picks one, plays its clips in turn and at its end asks for the next.
 * The mood carried between performances decides which transition clips come first. The dragging
 * component keeps the finger's offset from press to move.
 */
#include "frontend/mascot.h"

#include <utility>

#include "core/game.h"
#include "platform/animation/figure.h"
#include "platform/input/input.h"
#include "platform/script.h"
#include "platform/ui/rect.h"

namespace lark {

void Ui_Xiaoyouzi::describe(Schema& s) { FIELDS(s, Xiaoyouzi, AniNum, start); }

void Ui_Xiaoyouzi::onFrame(float /*dt*/) {
  // Clearing the flag at once keeps a second sequence from starting while this one runs.
  if (std::exchange(start, false)) startSequence(perform());
}

Sequence Ui_Xiaoyouzi::perform() {
  using enum Mood;
  // The repeats are weights: four of the ten entries are None, and each mood has two.
  static constexpr Mood kDraws[] = {None, Awake, Awake, Asleep, Asleep, Playful, Playful, None, None, None};

  if (game().FirstStartNum == 0) {
    co_await once("open", 2.5);
    co_await loop("idle", 4);
  } else if (game().Mode == GameMode::Run) {
    co_await Wait{0};
    co_await loop("idle_one1", 7.2);
    co_await loop("idle_one2", 6.3);
    co_await loop("idle_one3", 13.925);
  } else {
    AniNum = randomInt(0, std::size(kDraws));
    co_await turnTo(kDraws[AniNum]);
  }
  start = true;
}

Sequence Ui_Xiaoyouzi::turnTo(Mood mood) {
  using enum Mood;
  const Mood before = mood_;
  // The first mood after None has no transition to play, so it goes straight to its loop.
  const bool changes = before != None && before != mood;
  // A draw of None only waits; the mood survives it for the next transition.
  if (mood != None) mood_ = mood;

  switch (mood) {
    case None: co_await Wait{2}; break;
    case Awake:
      if (changes) co_await once(before == Asleep ? "idle2_idle" : "idle3", 2);
      co_await loop("idle", changes ? 4 : 6);
      break;
    case Asleep:
      if (changes) co_await once("idle_idle2", 2);
      // From Playful this follows the clip above, so falling asleep takes two transitions of 2
      // seconds before the loop.
      if (before == Playful) co_await once("idle2_2", 2);
      co_await loop("idle2", changes ? 6 : 4);
      break;
    case Playful:
      if (before == Asleep) {
        co_await once("idle2_idle", 2);
        co_await once("idle3", 2);
      }
      co_await loop("idle", before == Awake ? 2 : 4);
      break;
  }
}

Sequence Ui_Xiaoyouzi::once(const char* clip, float seconds) {
  Xiaoyouzi->set(clip, false);
  co_await Wait{seconds};
}

Sequence Ui_Xiaoyouzi::loop(const char* clip, float seconds) {
  Xiaoyouzi->set(clip, true);
  co_await Wait{seconds};
}

void GensuiShouzhi::describe(Schema& s) {
  Graphic::describe(s);
  FIELDS(s, canvas, offet);
}

bool GensuiShouzhi::onPointerDown(Vec2 point) {
  if (input().touchCount() != 1) return false;
  // With the finger at 10 and the widget at 12 the offset is 2, so a move to 15 puts it at 17
  // without a jump.
  offet = object().position() - screenToCanvasWorld(object(), point);
  return true;
}

void GensuiShouzhi::onPointerMove(Vec2 point) {
  // With a second finger down, or outside the canvas, the widget stays where it was.
  if (input().touchCount() != 1 || !areaOf(*canvas).contains(screenToLocal(*canvas, point))) return;
  object().setPosition(screenToCanvasWorld(object(), point) + offet);
}

}  // namespace lark
