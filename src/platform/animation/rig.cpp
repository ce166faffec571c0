/*
 * Drives the dials and switches of the current clip and the ambient ones. change() only records
 * the new clip; the next apply() that moves works out the fade and which dials are live. Lanes
 * name their controls by index rather than by pointer, which lets copies of a rig share one book.
 * restore() puts the resting values back.
 */
#include "platform/animation/rig.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/scene/object.h"
#include "platform/scene/schema.h"

namespace lark {
namespace {

float wrapped(double time, float period) { return static_cast<float>(time - period * std::floor(time / period)); }

// A lane with a period of its own runs on through the laps of its clip.
template <class Lane>
float timeIn(const Lane& lane, double elapsed, float inLap) {
  // With period 2 and phase 0.25, 7 seconds elapsed become 7.5 and wrap to 1.5. The clock is a
  // double so that it keeps its fraction after running for long.
  return lane.period > 0 ? wrapped(elapsed + lane.phase * lane.period, lane.period) : inLap;
}

const Data* keyAt(const std::vector<Keyframes::Key>& keys, float time) {
  // Rounding can leave a time just short of its key; the slack still counts that key as reached.
  constexpr float kSlack = 1e-5f;
  const Data* found = nullptr;
  for (const Keyframes::Key& key : keys) {
    if (key.time <= time + kSlack) found = &key.value;
  }
  return found;
}

}  // namespace

Data Rig::write() const {
  std::vector<Data> names;
  if (book_) {
    for (const auto& [name, clip] : book_->names) names.push_back(Data::ofText(name));
  }
  return Data::ofList(std::move(names));
}

void Rig::visitRefs(const RefVisitor& visit) {
  for (Dial& dial : dials_) {
    if (dial.target) visit(dial.target);
  }
  for (Switch& each : switches_) {
    if (each.target) visit(each.target);
  }
  visitRefsIn(calls_, visit);
}

std::vector<Rig::SwitchedPicture> Rig::switchedPictures() const {
  std::vector<SwitchedPicture> found;
  if (!book_) return found;
  for (const auto* states : {&book_->states, &book_->ambient}) {
    for (const State& state : *states) {
      for (const auto& lane : state.switches) {
        const Switch& each = switches_[lane.control];
        const Field* field = each.field();
        if (!each.target || !field || field->type != &kFieldType<PictureName>) continue;
        auto* name = static_cast<PictureName*>(field->in(static_cast<Component*>(each.target.entity())));
        for (const auto& key : lane.keys) {
          if (key.value.kind() == Data::Kind::Text) found.push_back({name, key.value.asText()});
        }
      }
    }
  }
  return found;
}

int Rig::find(std::string_view name) const {
  if (!book_) return kNoClip;
  const auto found = std::ranges::find(book_->names, name, &std::pair<std::string, int>::first);
  return found == book_->names.end() ? kNoClip : found->second;
}

void Rig::change(int clip) {
  current_ = clip == kNoClip ? nullptr : &state(clip);
  changed_ = true;
}

void Rig::apply(const Moment& now, bool moves) {
  if (!book_) return;
  if (moves) applyDials(now);
  if (!switches_.empty()) applySwitches(now);
}

void Rig::applyDials(const Moment& now) {
  // Has to precede the reset to neutral below: `value` still holds what was last applied, even the
  // middle of an unfinished fade.
  if (changed_) {
    for (const std::size_t i : liveDials_) {
      Dial& dial = dials_[i];
      // A spin unwinds by the shorter way.
      dial.fadeFrom = dial.kind() == Dial::Kind::rotation ? std::remainder(dial.value, 360.0f) : dial.value;
    }
  }
  // Also runs when a fade has just ended, to give back the poses that were kept only for it.
  if (changed_ || (fading_ && now.fade == 0)) dropIdleDials(now.fade > 0);
  changed_ = false;
  fading_ = now.fade > 0;

  for (const std::size_t i : liveDials_) dials_[i].value = dials_[i].neutral();
  if (current_) {
    for (const auto& lane : current_->dials) {
      Dial& dial = dials_[lane.control];
      dial.value = dial.combined(dial.value, lane.keys.at(timeIn(lane, now.elapsed, now.inLap)));
    }
  }
  for (const std::size_t i : liveDials_) {
    Dial& dial = dials_[i];
    // Going from 10 to 4 with 0.25 of the fade left gives 5.5. Colours and fields are not poses
    // and change at once.
    if (fading_ && dial.isPose()) dial.value += (dial.fadeFrom - dial.value) * now.fade;
    dial.shown = dial.value;
  }
  // Added after the fade, so ambient motion carries on at full strength.
  for (const State& ambient : book_->ambient) {
    for (const auto& lane : ambient.dials) {
      Dial& dial = dials_[lane.control];
      dial.shown = dial.combined(dial.shown, lane.keys.at(timeIn(lane, now.age, 0)));
    }
  }
  for (const std::size_t i : liveDials_) dials_[i].show();
}

// Leaves live the dials that the playing clips drive and, if asked, the poses that are still fading out.
void Rig::dropIdleDials(bool keepPoses) {
  for (Dial& dial : dials_) {
    // A dial that was idle fades in from neutral, not from an old value.
    if (!dial.live) dial.fadeFrom = dial.neutral();
    dial.live = dial.live && keepPoses && dial.isPose();
  }
  if (current_) takeDials(*current_);
  for (const State& ambient : book_->ambient) takeDials(ambient);

  liveDials_.clear();
  for (std::size_t i = 0; i < dials_.size(); ++i) {
    if (dials_[i].live) {
      liveDials_.push_back(i);
    } else {
      dials_[i].restore();
    }
  }
}

void Rig::takeDials(const State& state) {
  for (const auto& lane : state.dials) dials_[lane.control].live = true;
}

void Rig::applySwitches(const Moment& now) {
  bool driven = false;
  const auto want = [&](const State& state, double elapsed) {
    for (const auto& lane : state.switches) {
      // Before its first key a lane wants nothing, which leaves the ambient key or the resting
      // value.
      if (const Data* key = keyAt(lane.keys, timeIn(lane, elapsed, now.inLap))) switches_[lane.control].wanted = key;
      driven = true;
    }
  };
  if (switched_) {
    for (Switch& each : switches_) each.wanted = nullptr;
  }
  // Ambient keys go first so that those of the current clip win.
  for (const State& ambient : book_->ambient) want(ambient, now.age);
  if (current_) want(*current_, now.elapsed);
  // The exchange stands first because it must run each time. The extra round after the last driven
  // one lets the switches return to rest.
  if (std::exchange(switched_, driven) || driven) {
    for (Switch& each : switches_) each.show();
  }
}

void Rig::restore() {
  for (Dial& dial : dials_) {
    dial.restore();
    // The dial stays idle until dropIdleDials() takes it up again, as happens after change().
    dial.live = false;
  }
  liveDials_.clear();
  for (Switch& each : switches_) each.restore();
}

void Rig::restoreColliders() {
  for (Switch& each : switches_) {
    if (each.kind() == Switch::Kind::collider) each.restore();
  }
}

void Rig::forgetPoseOf(const Object& object) {
  for (Dial& dial : dials_) {
    // No longer held, the dial takes the new pose as its rest at the next write.
    if (dial.target.entity() == &object) dial.forget();
  }
}

}  // namespace lark
