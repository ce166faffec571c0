/*
 * Plays one clip at a time on a rig. begin rewinds and sets up the fade, and advance moves the
 * time on, runs the cues that have come due, counts laps and applies the pose. wake resets the
 * player on its first use after enabling. Cues can call back into it, so begin and onDisable raise
 * changes_, by which runCues sees that its clip is no longer current.
 */
#include "platform/animation/clip_player.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/scene/object.h"
#include "platform/scene/schema.h"
#include "platform/system/clock.h"

namespace lark {
namespace {

constexpr float kDefaultFade = 0.08f;
constexpr double kLongestPhase = 10;
// Forgives the rounding of summed frame times.
constexpr double kSlack = 1e-5;

// From 0 to 1. It comes from where and when, since a draw would change the rest of the game.
double scatter(Vec3 place, std::uint64_t frame) {
  const double noise = 43758.5453 * std::sin(12.9898 * place.x + 78.233 * place.y + 0.731 * static_cast<double>(frame));
  return noise - std::floor(noise);
}

}  // namespace

void ClipPlayer::describe(Schema& s) {
  s.field("clips", rig_);
  s.field("state", state_);
  FIELDS(s, speed, unscaled, randomPhase, range);
}

bool ClipPlayer::wake() {
  if (!enabled() || !object().isActive()) return false;
  // Compared with this, so a copy that carries another player's mark still wakes for itself.
  if (awake_ == this) return true;
  awake_ = this;
  if (life_ != object().life()) rig_.forgetPoseOf(object());  // The pool has placed it anew.
  life_ = object().life();
  rig_.restore();
  shown_ = false;
  now_ = {};
  begin(kNoClip, false);
  reset();
  return true;
}

void ClipPlayer::onDisable() {
  awake_ = nullptr;
  ++changes_;
  if (object().isActive()) {
    rig_.restoreColliders();  // The pose freezes, but it must not go on hurting.
  } else {
    rig_.restore();
  }
}

void ClipPlayer::begin(int clip, bool loop) {
  const bool blends = shown_ && current_ != kNoClip;
  const float fade = clip == kNoClip ? kDefaultFade : rig_.state(clip).clip->fade.value_or(kDefaultFade);
  fadeLength_ = fadeLeft_ = blends ? fade : 0;
  current_ = clip;
  state_.name = clip == kNoClip ? std::string() : rig_.state(clip).name;
  loops_ = loop;
  finished_ = lapped_ = false;
  now_.elapsed = lapStart_ = 0;
  nextCue_ = 0;
  ++changes_;
  rig_.change(clip);
}

void ClipPlayer::skipToEnd() {
  if (current_ == kNoClip) return;
  const Clip& clip = *rig_.state(current_).clip;
  now_.elapsed = clip.length;
  // Cues that are skipped over are not run.
  nextCue_ = clip.cues.size();
}

void ClipPlayer::advance(float dt) {
  if (!shown_ && randomPhase) scatterPhase();
  shown_ = true;
  dt = (unscaled ? gameClock().realDelta() : dt) * std::max(speed, 0.0f);
  now_.age += dt;
  now_.elapsed += dt;
  fadeLeft_ = std::max(fadeLeft_ - dt, 0.0f);

  if (current_ != kNoClip) {
    const float length = rig_.state(current_).clip->length;
    lapped_ = false;
    bool stillCurrent = runCues();
    // A long frame can hold several laps, each with its cues: at length 0.5, 1.2 s from the start
    // leave 0.2 in the third. A length of 0 would never end, and the clip parser replaces it.
    while (stillCurrent && loops_ && now_.elapsed - lapStart_ >= length) {
      lapStart_ += length;
      nextCue_ = 0;
      lapped_ = true;
      stillCurrent = runCues();
    }
    if (!isRunning()) return;
    // If a cue began another clip, that one isn't finished, whatever the old length says.
    if (stillCurrent) finished_ = !loops_ && now_.elapsed + kSlack >= length;
    now_.inLap = finished_ ? length : static_cast<float>(now_.elapsed - lapStart_);
  }
  now_.fade = fadeLeft_ > 0 ? fadeLeft_ / fadeLength_ : 0;
  // Time and cues have gone on by now whatever the range; 0 or less sets no limit.
  rig_.apply(now_, range <= 0 || std::abs(object().position().x) <= range);
}

void ClipPlayer::scatterPhase() {
  now_.age = kLongestPhase * scatter(object().position(), gameClock().frameNumber());
  if (current_ == kNoClip || !loops_ || current_ != rig_.startingClip()) return;
  const Clip& clip = *rig_.state(current_).clip;
  now_.elapsed = now_.age;
  // At an age of 7.3 and a length of 2 the lap began at 6, so play starts 1.3 s in and earlier
  // cues are passed over.
  lapStart_ = now_.age - std::fmod(now_.age, clip.length);
  while (nextCue_ < clip.cues.size() && clip.cues[nextCue_].time < now_.elapsed - lapStart_) ++nextCue_;
}

// False if a call has changed the clip or switched the player off.
bool ClipPlayer::runCues() {
  const std::vector<Clip::Cue>& cues = rig_.state(current_).clip->cues;
  const std::uint32_t before = changes_;
  while (nextCue_ < cues.size() && cues[nextCue_].time <= now_.elapsed - lapStart_ + kSlack) {
    // Moved on before the call, since a call that begins a clip sets nextCue_ to 0.
    const std::size_t cue = nextCue_++;
    if (!cues[cue].sound.empty()) audio().playOnce(cues[cue].sound);
    guarded(object(), [&] { rig_.calls(current_, cue).run(); });
    if (changes_ != before) return false;
  }
  return true;
}

}  // namespace lark
