/*
 * Keeps the component types in order of rank and finds them by name, key or handler. Adding one
 * makes a blank instance to describe its fields, then files the type under each handler it
 * overrides.
 */
#include "platform/scene/component_registry.h"

#include <algorithm>
#include <stdexcept>

namespace lark {

void ComponentRegistry::add(ComponentType type, std::size_t size) {
  if (find(type.name)) throw std::logic_error("two component types are named " + type.name);
  const std::unique_ptr<Component> blank = type.make();
  type.rank = types_.size();
  type.schema = Schema(blank.get(), size);
  blank->describe(type.schema);

  // A deque does not move its elements when it grows at the end, so the pointers in byHandler_ and
  // those that find() gave out stay valid.
  const ComponentType& added = types_.emplace_back(std::move(type));
  for (std::size_t i = 0; i < byHandler_.size(); ++i) {
    if (added.handlers[i]) byHandler_[i].push_back(&added);
  }
}

const std::vector<const ComponentType*>& ComponentRegistry::typesWith(Handler handler) const {
  return byHandler_[static_cast<std::size_t>(handler)];
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  const auto found = std::ranges::find(types_, name, &ComponentType::name);
  return found == types_.end() ? nullptr : &*found;
}

const ComponentType* ComponentRegistry::find(TypeKey key) const {
  // Compares a type's own key alone; the key of a base finds nothing unless that base was added
  // too.
  const auto found = std::ranges::find(types_, key, [](const ComponentType& type) { return type.keys.front(); });
  return found == types_.end() ? nullptr : &*found;
}

std::string ComponentRegistry::nameOf(TypeKey key) const {
  const auto found = std::ranges::find_if(types_, [key](const ComponentType& type) { return type.is(key); });
  if (found == types_.end()) return "component of that type";
  // A base that was not added itself is described by the first type that has it.
  return find(key) ? find(key)->name : found->name + " or the like";
}

std::vector<std::string> ComponentRegistry::names() const {
  std::vector<std::string> names;
  for (const ComponentType& type : types_) names.push_back(type.name);
  return names;
}

}  // namespace lark
