#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/schema.h"
#include "platform/system/strings.h"

namespace lark {

// The handlers that cost time, so that only types which override them are visited.
enum class Handler { Step, Frame, Animate, AfterFrame, TriggerStay, Contact };

struct ComponentType {
  std::string name;
  std::size_t rank = 0;
  std::vector<TypeKey> keys;  // Its own, then those of its bases.
  std::array<bool, 6> handlers{};
  Schema schema;
  std::unique_ptr<Component> (*make)() = nullptr;
  std::unique_ptr<Component> (*copy)(const Component&) = nullptr;

  bool has(Handler handler) const { return handlers[static_cast<std::size_t>(handler)]; }
  bool is(TypeKey key) const {
    for (const TypeKey own : keys) {
      if (own == key) return true;
    }
    return false;
  }
};

// The component types that assets can name. The order of adding is their rank: the order in which their handlers
// run, and in which the start scene creates them.
class ComponentRegistry {
 public:
  // `Bases` are the other types by which a T can be found on an object.
  template <class T, class... Bases>
  void add(std::string name) {
    ComponentType type;
    type.name = std::move(name);
    type.keys = {kTypeKey<T>, kTypeKey<Bases>...};
    const bool stays = isOverride(&T::onTriggerStay);
    type.handlers = {isOverride(&T::onStep),
                     isOverride(&T::onFrame),
                     isOverride(&T::onAnimate),
                     isOverride(&T::onAfterFrame),
                     stays,
                     stays || isOverride(&T::onTriggerEnter) || isOverride(&T::onTriggerExit) ||
                         isOverride(&T::onCollisionEnter) || isOverride(&T::onCollisionExit)};
    type.make = []() -> std::unique_ptr<Component> { return std::unique_ptr<Component>(new T()); };
    type.copy = [](const Component& from) { return std::unique_ptr<Component>(new T(static_cast<const T&>(from))); };
    add(std::move(type), sizeof(T));
  }

  // For COMPONENTS.
  template <class... T>
  void addList(std::string_view names) {
    const std::vector<std::string_view> each = split(names, ", ");
    std::size_t next = 0;
    (add<T>(std::string(each[next++])), ...);
  }

  const std::deque<ComponentType>& types() const { return types_; }
  const std::vector<const ComponentType*>& typesWith(Handler handler) const;

  // Null if there is none.
  const ComponentType* find(std::string_view name) const;
  const ComponentType* find(TypeKey key) const;
  std::string nameOf(TypeKey key) const;
  std::vector<std::string> names() const;

 private:
  template <class Owner, class Signature>
  static constexpr bool isOverride(Signature Owner::*) {
    return !std::is_same_v<Owner, Component>;
  }

  void add(ComponentType type, std::size_t size);

  std::deque<ComponentType> types_;
  std::array<std::vector<const ComponentType*>, 6> byHandler_;
};

}  // namespace lark

// Adds each type under its own name, in the order given.
#define COMPONENTS(registry, ...) (registry).addList<__VA_ARGS__>(#__VA_ARGS__)
