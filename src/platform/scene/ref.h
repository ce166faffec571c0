#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace lark {

class Object;

// Tells types apart, even ones that are only declared.
using TypeKey = const void*;
template <class T>
inline constexpr char kTypeTag = 0;
template <class T>
inline constexpr TypeKey kTypeKey = &kTypeTag<T>;

// What a handle can point at: an object or a component. Its generation cell outlives it and moves on when it goes.
class Entity {
 public:
  Entity();
  Entity(const Entity&) : Entity() {}
  Entity& operator=(const Entity&) = delete;

 protected:
  ~Entity();

 private:
  friend class AnyRef;
  std::uint32_t* generation_;
};

class AnyRef {
 public:
  AnyRef() = default;
  explicit AnyRef(Entity* entity)
      : entity_(entity), cell_(entity ? entity->generation_ : nullptr), generation_(entity ? *cell_ : 0) {}

  Entity* entity() const { return cell_ && *cell_ == generation_ ? entity_ : nullptr; }
  explicit operator bool() const { return entity() != nullptr; }

 protected:
  Entity& entityOrFault() const {
    if (!*this) faultEmpty();
    return *entity_;
  }

 private:
  [[noreturn]] void faultEmpty() const;

  Entity* entity_ = nullptr;
  const std::uint32_t* cell_ = nullptr;
  std::uint32_t generation_ = 0;
};

// A handle to an object or component. It tests empty once that is destroyed (inactive is not gone), and using an
// empty one is a fault. Plain references are safe until the end of the frame; keep a Ref for anything longer.
template <class T>
class Ref : public AnyRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : AnyRef(target) {}
  Ref(T& target) : AnyRef(&target) {}

  T* get() const { return static_cast<T*>(entity()); }
  T& operator*() const { return static_cast<T&>(entityOrFault()); }
  T* operator->() const { return &**this; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.entity() == b.entity(); }
};

// Serves templates and live objects alike.
using ObjectRef = Ref<Object>;

}  // namespace lark
