/*
 * Turns the written clips of a rig into a shared, read-only book. bind() first makes a state of
 * each clip, then resolves aliases, `next` names and the clips to start and rest on. Tracks become
 * lanes that refer to dials or switches in the rig, and their keys are checked against the type of
 * what they drive.
 */
#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "platform/animation/rig.h"
#include "platform/assets/asset_library.h"
#include "platform/render/graphic.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/object.h"

namespace lark {
namespace {

constexpr std::string_view kAmbientName = "always";

bool isAlias(const Data& clip) { return !clip.isMap() && !clip.isList() && !isClipPath(clip.asText()); }
bool isIdleName(std::string_view name) { return name == "idle" || name == "Idle"; }

const Field& fieldOf(const Component& component, const std::string& name, const Data& where) {
  return component.type().schema.fieldNamed(Data::ofText(name, where.origin()));
}

}  // namespace

// Finds what each track of each clip names, and checks its keys against it.
class RigBinder {
 public:
  RigBinder(Rig& rig, Reader& reader) : rig_(rig), reader_(reader) {}

  void bind(const Data& clips) {
    for (const auto& [name, clip] : clips.entries()) {
      if (clip && !isAlias(clip)) addState(name, clip);
    }
    // Runs after the clips are in, so an alias may name one written further down. An alias of an
    // alias must come after it, as names are added along the way.
    for (const auto& [name, clip] : clips.entries()) {
      if (clip && isAlias(clip)) book_.names.emplace_back(name.asText(), clipNamed(clip));
    }
    for (Rig::State& state : book_.states) {
      if (state.clip->next) state.next = clipNamed(state.clip->next);
    }
    // The last looping clip with an idle name becomes the resting one. The first with such a name
    // also starts, unless a clip asked for that with `start`.
    for (const auto& [name, clip] : book_.names) {
      if (isIdleName(name) && book_.states[static_cast<std::size_t>(clip)].loops) book_.resting = clip;
      if (isIdleName(name) && book_.starting == kNoClip) book_.starting = clip;
    }
    rig_.book_ = std::make_shared<const Rig::Book>(std::move(book_));
  }

 private:
  using Track = Clip::Track;

  int clipNamed(const Data& name) const {
    std::vector<std::string> known;
    for (const auto& [each, clip] : book_.names) {
      if (each == name.asText()) return clip;
      known.push_back(each);
    }
    name.failUnknown("clip", known);
  }

  void addState(const Data& name, const Data& written) {
    const Data data = written.kind() == Data::Kind::Text ? reader_.assets.entry(written) : written;
    // addTrack() and its helpers read and fill state_, so its loops flag and ambient_ have to be
    // settled before the first track.
    state_ = {};
    state_.name = name.asText();
    state_.clip = reader_.assets.shared<Clip>(data, [&] { return Clip(data, reader_); });
    const Clip& clip = *state_.clip;
    ambient_ = clip.ambient || state_.name == kAmbientName;
    // An explicit `loop` decides; without one only an idle clip loops, and not if it holds or has
    // a next. Ambient clips loop regardless.
    state_.loops = ambient_ || clip.loop.value_or(isIdleName(state_.name) && !clip.hold && !clip.next);
    if (state_.loops && (clip.hold || clip.next)) name.fail("a clip that loops can neither hold nor have a next");
    if (ambient_ && !clip.cues.empty()) name.fail("an ambient clip has no calls or sounds");

    for (const Track& track : clip.tracks) addTrack(track);
    // Ambient clips get no entry in `names`, so they can't be aliased or used as a `next`.
    if (ambient_) return book_.ambient.push_back(std::move(state_));

    // The calls of all clips lie in one list. If the first clip has two cues, the second clip
    // starts at 2 and its cue 1 is found at 3.
    state_.firstCall = rig_.calls_.size();
    for (const Clip::Cue& cue : clip.cues) rig_.calls_.emplace_back().read(cue.calls, reader_);
    const int index = static_cast<int>(book_.states.size());
    if (clip.start) book_.starting = index;
    book_.names.emplace_back(state_.name, index);
    book_.states.push_back(std::move(state_));
  }

  void addTrack(const Track& track) {
    using enum Dial::Kind;
    Object& object = objectOf(track);
    switch (track.property) {
      case Property::x: return addDial<float>(track, {position, object, 0});
      case Property::y: return addDial<float>(track, {position, object, 1});
      case Property::z: return addDial<float>(track, {position, object, 2});
      case Property::rotation: return addDial<float>(track, {rotation, object, 0});
      case Property::scaleX: return addDial<float>(track, {scale, object, 0});
      case Property::scaleY: return addDial<float>(track, {scale, object, 1});
      case Property::position:
        // The axis is both the dial's part and the float to take from each key: axis 1 of [4, 5,
        // 6] reads 5.
        for (std::size_t axis = 0; axis < 3; ++axis) addDial<Vec3>(track, {position, object, axis}, axis);
        return;
      case Property::scale:
        for (std::size_t axis = 0; axis < 2; ++axis) addDial<Vec2>(track, {scale, object, axis}, axis);
        return;
      case Property::color:
        // The first three floats multiply as tints; the fourth goes to the same dial that an
        // `alpha` track drives.
        for (std::size_t i = 0; i < 3; ++i) addDial<Color>(track, graphicDial(track, tint, "color", i), i);
        return addDial<Color>(track, graphicDial(track, alpha, "color", 3), 3);
      case Property::alpha: return addDial<float>(track, graphicDial(track, alpha, "color", 3));
      case Property::flash: return addDial<float>(track, graphicDial(track, flash, "flash", 0));
      case Property::picture: return addField(track, graphicOf(track), "picture");
      case Property::active:
        if (&object == &reader_.owner) track.name.fail("a clip can't switch its own object; call Object.hide");
        return addSwitch(track, {Switch::Kind::active, object}, kFieldType<bool>);
      case Property::collider: return addColliders(track, object);
      case Property::field: return addField(track, componentOf(track, object), track.field);
    }
  }

  Object& objectOf(const Track& track) const {
    if (track.path.empty()) return reader_.owner;
    if (Object* found = reader_.owner.findBelow(track.path)) return *found;
    std::vector<std::string> known;
    reader_.owner.forTree([&](const Object& object) {
      if (&object != &reader_.owner) known.push_back(object.name);
    });
    Data::ofText(track.path, track.name.origin()).failUnknown("child", known);
  }

  Component& componentOf(const Track& track, const Object& object) const {
    std::vector<std::string> known;
    for (const auto& component : object.components()) {
      if (component->type().name == track.component) return *component;
      known.push_back(component->type().name);
    }
    // "wing.rotaton" reads like a field of a component called "wing".
    if (object.findBelow(track.component)) failUnknownProperty(Data::ofText(track.field, track.name.origin()));
    Data::ofText(track.component, track.name.origin()).failUnknown("component", known);
  }

  Graphic& graphicOf(const Track& track) const {
    const Object& object = objectOf(track);
    Graphic* graphic = object.find<Graphic>();
    if (!graphic) track.name.fail(fmt::format("'{}' has no graphic; `Sprite: {{}}` makes it a group", object.name));
    return *graphic;
  }

  Dial graphicDial(const Track& track, Dial::Kind kind, const std::string& field, std::size_t index) const {
    Graphic& graphic = graphicOf(track);
    // Dial writes a float through this offset, so the field must consist of floats in a row.
    return {kind, graphic, fieldOf(graphic, field, track.name).offset + index * sizeof(float)};
  }

  void addColliders(const Track& track, const Object& object) {
    // Each collider gets its own switch with the same keys; a size that has not grown means that
    // there was none.
    const std::size_t before = state_.switches.size();
    for (const auto& component : object.components()) {
      if (!component->type().is(kTypeKey<Collider>)) continue;
      addSwitch(track, {Switch::Kind::collider, *component}, kFieldType<bool>);
    }
    if (state_.switches.size() == before) track.name.fail(fmt::format("'{}' has no collider", object.name));
  }

  void addField(const Track& track, Component& component, const std::string& name) {
    if (name == "enabled") return addSwitch(track, {Switch::Kind::enabled, component}, kFieldType<bool>);
    const Field& field = fieldOf(component, name, track.name);
    // Each try does nothing unless the type matches, and the first match ends the chain. What is
    // not made of floats changes in steps instead.
    const bool blends = addFloats<float>(track, component, field) || addFloats<Vec2>(track, component, field) ||
                        addFloats<Vec3>(track, component, field) || addFloats<Color>(track, component, field);
    if (!blends) addSwitch(track, {Switch::Kind::field, component, &field}, *field.type);
  }

  template <class T>
  bool addFloats(const Track& track, Component& component, const Field& field) {
    if (field.type != &kFieldType<T>) return false;
    for (std::size_t i = 0; i * sizeof(float) < sizeof(T); ++i) {
      addDial<T>(track, {Dial::Kind::field, component, field.offset + i * sizeof(float)}, i);
    }
    return true;
  }

  // Drives the dial by one of the floats of keys of type T.
  template <class T>
  void addDial(const Track& track, const Dial& dial, std::size_t index = 0) {
    // A copy, because spread() writes times and the clip's own track is shared.
    Keyframes frames = track.frames;
    frames.spread(track.span, frames.ease == Ease::step);
    const bool relative = dial.kind() != Dial::Kind::field;
    std::vector<Curve::Key> keys;
    // What is relative starts from neutral: a lone key of 2 at time 0.5 on x gives 0 at time 0 and
    // moves to 2. A field gets no such key and stays level until its first.
    if (relative && frames.keys.front().time > 0) keys.push_back({0, dial.neutral()});
    for (const auto& [time, value] : frames.keys) {
      keys.push_back(
          {time, std::bit_cast<std::array<float, sizeof(T) / sizeof(float)>>(readAs<T>(value, reader_))[index]});
    }
    const auto isNeutral = [&](const Curve::Key& key) { return key.value == dial.neutral(); };
    // An axis that does nothing gets no dial: position keys [0, 0, 0] and [3, 0, 0] make one for x
    // alone.
    if (relative && sizeof(T) > sizeof(float) && std::ranges::all_of(keys, isNeutral)) return;

    // Worked out before `keys` is moved away. Only a repeating track whose last key lies at the
    // end of its span has a join to smooth.
    const bool joins = (state_.loops || frames.period > 0) && keys.back().time == track.span;
    state_.dials.push_back(
        {indexIn(rig_.dials_, dial), Curve(std::move(keys), frames.ease, joins), periodOf(track), frames.phase});
  }

  void addSwitch(const Track& track, const Switch& added, const FieldType& type) {
    Keyframes frames = track.frames;
    frames.spread(track.span, true);
    // Checked while loading, since the value is not read into its target until the clip plays.
    for (const Keyframes::Key& key : frames.keys) type.check(key.value, reader_);
    state_.switches.push_back({indexIn(rig_.switches_, added), std::move(frames.keys), periodOf(track), frames.phase});
  }

  float periodOf(const Track& track) const {
    if (track.frames.period > 0) return track.frames.period;
    // A phase takes effect only through a period, so a looping track with a phase borrows the
    // clip's length. Ambient tracks borrow it too, as they are given no lap time. Otherwise 0
    // makes the track follow the lap.
    return ambient_ || (state_.loops && track.frames.phase > 0) ? state_.clip->length : 0;
  }

  // Tracks that drive the same thing must share its control; two dials on one number would each
  // take the other's writes for a change from outside.
  template <class Control>
  static std::size_t indexIn(std::vector<Control>& controls, const Control& control) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
      if (controls[i].isSame(control)) return i;
    }
    controls.push_back(control);
    return controls.size() - 1;
  }

  Rig& rig_;
  Reader& reader_;
  Rig::Book book_;
  Rig::State state_;
  bool ambient_ = false;
};

void Rig::read(const Data& clips, Reader& reader) {
  if (book_) clips.fail("clips can't be replaced once they are loaded");
  RigBinder(*this, reader).bind(clips);
}

}  // namespace lark
