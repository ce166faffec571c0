/*
 * Writes what clips drive into live objects and components, and gives back what was there before.
 * A Dial blends a number or an angle with its resting value at show(); a Switch sets a stepped
 * value only when its wanted key changes. Both take the resting value when they first write and
 * hand it back in restore().
 */
#include "platform/animation/controls.h"

#include <algorithm>
#include <utility>

#include "platform/assets/templates.h"
#include "platform/scene/object.h"
#include "platform/scene/schema.h"

namespace lark {

bool Dial::isSame(const Dial& other) const {
  return target.entity() == other.target.entity() && part_ == other.part_ && kind_ == other.kind_;
}

// A field is replaced by the later number, kinds whose neutral is 1 multiply, and the others add:
// scales 2 and 1.5 give 3, positions 2 and 1.5 give 3.5.
float Dial::combined(float first, float second) const {
  if (kind_ == Kind::field) return second;
  return neutral() == 1 ? first * second : first + second;
}

void Dial::restore() {
  if (held_) write(true);
  held_ = false;
}

void Dial::write(bool atRest) {
  Entity* entity = target.entity();
  if (!entity) return;
  if (!isPose()) {
    char* component = reinterpret_cast<char*>(static_cast<Component*>(entity));
    return writeNumber(*reinterpret_cast<float*>(component + part_), atRest);
  }
  Object& object = static_cast<Object&>(*entity);
  if (kind_ == Kind::rotation) return writeRotation(object, atRest);

  const Vec3 before = kind_ == Kind::position ? object.localPosition() : object.localScale();
  Vec3 after = before;
  writeNumber(after[static_cast<int>(part_)], atRest);
  if (after == before) return;
  if (kind_ == Kind::position) {
    object.setLocalPosition(after);
  } else {
    object.setLocalScale(after);
  }
}

void Dial::writeRotation(Object& object, bool atRest) {
  const Quat current = object.localRotation();
  if (!held_) {
    restTurn_ = current;
  } else if (current != writtenTurn_) {
    // Something else turned the object since the last write; undoing the clip's own angle leaves
    // the new rest.
    restTurn_ = current * turnAboutZ(-written_);
  } else if (!atRest && shown == written_) {
    return;
  }
  held_ = true;
  written_ = shown;
  writtenTurn_ = atRest ? restTurn_ : restTurn_ * turnAboutZ(shown);
  object.setLocalRotation(writtenTurn_);
}

void Dial::writeNumber(float& number, bool atRest) {
  if (!held_) {
    rest_ = number;
  } else if (number != written_) {
    // A number other than the one last written was set from outside. With position rest 2 and 0.5
    // shown, 2.5 was written; if a script makes that 3.5, the rest moves to 3. A scale that only
    // changed sign flips the sign of its rest.
    const bool mirrored = kind_ == Kind::scale && number == -written_;
    rest_ = kind_ == Kind::position ? rest_ + (number - written_) : mirrored ? -rest_ : number;
  }
  held_ = true;
  // What rests unseen is there to be brought in by a clip.
  const bool unseen = rest_ == 0 && (kind_ == Kind::scale || kind_ == Kind::alpha);
  number = atRest ? rest_ : unseen ? shown : combined(rest_, shown);
  if (kind_ == Kind::alpha || kind_ == Kind::flash) number = std::clamp(number, 0.0f, 1.0f);
  // Kept after clamping, or the next write would mistake the clamp for a change from outside.
  written_ = number;
}

bool Switch::isSame(const Switch& other) const {
  return target.entity() == other.target.entity() && field_ == other.field_;
}

void Switch::restore() {
  wanted = nullptr;
  show();
}

void Switch::change() {
  const Data* before = std::exchange(shown_, wanted);
  if (!target) return;
  if (!before) rest_ = get();
  if (wanted) return set(*wanted);
  // A flag that no longer holds what the last key set was changed from outside, so it is left
  // alone; a field gets its resting value back.
  const bool overruled = kind_ != Kind::field && get().asBool() != before->asBool();
  if (!overruled) set(rest_);
}

Data Switch::get() const {
  if (kind_ == Kind::active) return Data::ofBool(static_cast<Object*>(target.entity())->isActiveSelf());
  const Component* component = static_cast<Component*>(target.entity());
  return kind_ == Kind::field ? field_->type->write(field_->in(component)) : Data::ofBool(component->enabled());
}

void Switch::set(const Data& value) const {
  if (kind_ == Kind::active) return static_cast<Object*>(target.entity())->setActive(value.asBool());
  Component* component = static_cast<Component*>(target.entity());
  if (kind_ != Kind::field) return component->setEnabled(value.asBool());
  Reader reader{component->object(), assets()};
  field_->type->read(field_->in(component), value, reader);
}

}  // namespace lark
