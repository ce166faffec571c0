/*
 * Decides each frame which clip the underlying player shows. Triggers wait in a queue, bools keep
 * entries in a list of standing states, and play cuts in at once; onAnimate then leaves a finished
 * clip, uses the triggers, falls back to the top standing state and lastly advances time. Requests
 * call wake before they store anything, since waking calls reset, which would wipe it.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/scene/schema.h"
#include "platform/system/log.h"

namespace lark {

void Animator::describe(Schema& s) {
  ClipPlayer::describe(s);
  s.method(
      "trigger", +[](Animator& self, std::string name) { self.trigger(name); });
  s.method(
      "setBool", +[](Animator& self, std::string name, bool on) { self.setBool(name, on); });
  s.method(
      "play", +[](Animator& self, std::string name) { self.play(name); });
}

void Animator::trigger(std::string_view name) {
  trace(EventKind::animator, object().name, name);
  const int clip = rig().find(name);
  if (!wake() || clip == kNoClip) return;
  std::erase(triggers_, clip);
  triggers_.push_back(clip);
}

void Animator::setBool(std::string_view name, bool on) {
  if (!wake() || name.empty()) return;
  const auto found = std::ranges::find(standing_, name, &Standing::flag);
  if (on == (found != standing_.end())) return;
  if (on) {
    trace(EventKind::animator, object().name, name);
    standing_.push_back({std::string(name), rig().find(name)});
  } else {
    standing_.erase(found);
  }
}

void Animator::play(std::string_view state) {
  trace(EventKind::animator, object().name, state);
  const int clip = rig().find(state);
  if (wake() && clip != kNoClip) enter(clip);
}

void Animator::reset() {
  triggers_.clear();
  standing_.assign(1, {{}, rig().restingClip()});
  passing_ = false;
  if (rig().startingClip() != kNoClip) enter(rig().startingClip());
}

void Animator::onAnimate(float dt) {
  if (isFinished()) leaveFinished();
  if (!triggers_.empty()) useTriggers();
  showStanding();
  advance(dt);
}

void Animator::enter(int clip) {
  const Rig::State& state = rig().state(clip);
  passing_ = !state.loops && !state.clip->hold;
  if (!passing_) {
    // A clip that loops or holds replaces the one entry without a flag and goes on top, even over
    // bools that are on. A bool that comes on later covers it again.
    std::erase_if(standing_, [](const Standing& each) { return each.flag.empty(); });
    standing_.push_back({{}, clip, true});
  }
  begin(clip, state.loops);
}

void Animator::leaveFinished() {
  const int next = rig().state(current()).next;
  if (passing_) {
    passing_ = false;
    if (next != kNoClip) enter(next);
  } else if (Standing& top = standing(); next != kNoClip && top.clip == current()) {
    // The entry stays but moves on to the next clip, which counts as new, so showStanding plays it
    // from its start.
    top.clip = next;
    top.entered = false;
  }
}

void Animator::useTriggers() {
  std::erase_if(triggers_, [&](int clip) {
    const bool replays = isFinished() && !rig().state(clip).clip->hold && standing().clip != clip;
    if (clip == current() && !replays) return true;
    if (!mayInterrupt(clip)) return false;
    enter(clip);
    return true;
  });
  // A final clip lets no trigger in, so those waiting are dropped rather than left to go off after
  // a later play.
  if (current() != kNoClip && rig().state(current()).clip->final) triggers_.clear();
}

void Animator::showStanding() {
  Standing& top = standing();
  if (top.clip == current() && !passing_) return;
  const bool loops = top.clip != kNoClip && rig().state(top.clip).loops;
  // A standing clip that has yet to play its one-time beginning may cut short a passing clip; a
  // loop, or one already entered, waits.
  const bool urgent = top.clip != kNoClip && !top.entered && !loops;
  if ((passing_ && !urgent) || !mayInterrupt(top.clip)) return;
  passing_ = false;
  begin(top.clip, loops);
  if (top.entered && !loops) skipToEnd();
  top.entered = true;
}

// A bool with no clip is remembered, so that it is traced once, but shows nothing.
Animator::Standing& Animator::standing() {
  const auto shows = [](const Standing& each) { return each.clip != kNoClip || each.flag.empty(); };
  // There is a match once reset has run: it puts in an entry with no flag, enter swaps that for
  // another, and setBool refuses empty names.
  return *std::find_if(standing_.rbegin(), standing_.rend(), shows);
}

bool Animator::mayInterrupt(int clip) const {
  if (current() == kNoClip) return true;
  const Rig::State& playing = rig().state(current());
  if (playing.clip->final) return false;
  if (!playing.clip->finish || playing.loops || isFinished()) return true;
  return clip != kNoClip && rig().state(clip).clip->final;
}

}  // namespace lark
