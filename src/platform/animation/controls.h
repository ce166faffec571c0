#pragma once

#include "platform/scene/field_types.h"

namespace lark {

struct Field;

// One number that clips drive. Its resting value follows what a script does to it meanwhile, so that both can move
// the same object.
class Dial {
 public:
  enum class Kind { position, rotation, scale, tint, alpha, flash, field };

  // `target` is an object and `part` an axis for the first three kinds; else a component and the offset of a float.
  Dial(Kind kind, Entity& target, std::size_t part) : target(&target), kind_(kind), part_(part) {}

  AnyRef target;
  float value = 0;     // What the state's clip makes of it.
  float fadeFrom = 0;  // The same, when the clip last changed.
  float shown = 0;     // With the ambient clips.
  bool live = false;

  bool isSame(const Dial& other) const;
  Kind kind() const { return kind_; }
  bool isPose() const { return kind_ <= Kind::scale; }
  float neutral() const { return kind_ == Kind::scale || kind_ == Kind::tint || kind_ == Kind::alpha ? 1 : 0; }
  float combined(float first, float second) const;

  void show() { write(false); }
  void restore();
  void forget() { held_ = false; }

 private:
  void write(bool atRest);
  void writeRotation(Object& object, bool atRest);
  void writeNumber(float& number, bool atRest);

  Kind kind_;
  std::size_t part_;
  float rest_ = 0, written_ = 0;
  Quat restTurn_ = kNoTurn, writtenTurn_ = kNoTurn;
  bool held_ = false;
};

// A value that clips set in steps: an object's active flag, a component's enabled flag, or a field such as a picture.
class Switch {
 public:
  enum class Kind { active, enabled, collider, field };

  Switch(Kind kind, Entity& target, const Field* field = nullptr) : target(&target), kind_(kind), field_(field) {}

  AnyRef target;
  const Data* wanted = nullptr;  // Null for the resting value.

  bool isSame(const Switch& other) const;
  Kind kind() const { return kind_; }
  const Field* field() const { return field_; }

  // Writes only when another key is wanted, so a script may overrule it until then.
  void show() {
    if (wanted != shown_) change();
  }
  void restore();

 private:
  void change();
  Data get() const;
  void set(const Data& value) const;

  Kind kind_;
  const Field* field_;
  const Data* shown_ = nullptr;
  Data rest_;
};

}  // namespace lark
