/*
 * Plays clips on request and keeps those that must wait in a queue. set() replaces the queue and
 * add() appends to it; onAnimate() takes the front request when the current clip has ended or
 * lapped, and with none waiting follows a finished clip's `next`.
 */
#include "platform/animation/figure.h"

#include <fmt/core.h>

#include "platform/scene/object.h"
#include "platform/scene/schema.h"
#include "platform/system/log.h"

namespace lark {

void Figure::describe(Schema& s) {
  ClipPlayer::describe(s);
  s.method(
      "set", +[](Figure& self, std::string clip, bool loop) { self.set(clip, loop); });
  s.method(
      "add", +[](Figure& self, std::string clip, bool loop) { self.add(clip, loop); });
}

void Figure::set(std::string_view name, bool loop) {
  const int clip = clipNamed(name);
  if (clip == kNoClip) return;
  // Must come before the request is stored: wake() may run reset(), which would take it from the
  // queue and leave playNext() nothing to play.
  const bool awake = wake();
  waiting_.assign(1, {clip, loop, object().life()});
  if (awake) playNext();
}

void Figure::add(std::string_view name, bool loop) {
  const int clip = clipNamed(name);
  if (clip == kNoClip) return;
  wake();
  waiting_.push_back({clip, loop, object().life()});
}

int Figure::clipNamed(std::string_view name) const {
  trace(EventKind::animator, object().name, name);
  const int clip = rig().find(name);
  if (clip == kNoClip) logLine(fmt::format("{} has no clip '{}'", object().path(), name));
  return clip;
}

void Figure::reset() {
  // A request carries the life() that the object had when it was made, and is dropped if that has
  // changed.
  std::erase_if(waiting_, [&](const Request& request) { return request.life != object().life(); });
  if (!waiting_.empty()) return playNext();
  if (const int clip = rig().startingClip(); clip != kNoClip) begin(clip, rig().state(clip).loops);
}

void Figure::onDisable() {
  waiting_.clear();
  ClipPlayer::onDisable();
}

void Figure::onAnimate(float dt) {
  if (!waiting_.empty() && (current() == kNoClip || isFinished() || hasJustLapped())) {
    playNext();
  } else if (const int next = isFinished() ? rig().state(current()).next : kNoClip; next != kNoClip) {
    begin(next, rig().state(next).loops);
  }
  // Comes last, so a clip begun above already moves by dt.
  advance(dt);
}

void Figure::playNext() {
  begin(waiting_.front().clip, waiting_.front().loop);
  waiting_.erase(waiting_.begin());
}

}  // namespace lark
