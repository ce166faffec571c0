/*
 * Turns paths written in data into objects or components. A path that names an asset yields its
 * template; any other is followed through the tree from the owner. A path that leads nowhere is
 * reported along with the known names.
 */
#include <fmt/core.h>

#include "platform/assets/asset_library.h"
#include "platform/assets/templates.h"
#include "platform/scene/scene.h"

namespace lark {
namespace {

Object& topOf(Object& object) { return object.parent() ? topOf(*object.parent()) : object; }

Object* nearest(Object& from, std::string_view name) {
  for (Object* around = &from; around; around = around->parent()) {
    // Descendants go first, then the object itself, then the same one level up, so a match close
    // to the start wins.
    if (Object* found = around->findBelow(name)) return found;
    if (around->name == name) return around;
  }
  // While assets load, the start scene still hangs under one object. Later its roots stand side by side.
  return from.isActive() || from.isInStartScene() ? findObject(name).get() : nullptr;
}

Object* follow(Object& owner, std::string_view path) {
  Object* at = path.starts_with('/') ? &topOf(owner) : &owner;
  bool first = true;
  for (const std::string_view step : split(path, "/")) {
    if (step == "..") {
      at = at->parent();
    } else if (step != ".") {
      // In "hand/tip" hand is sought outward from the owner, but tip only below hand. In "./hand"
      // the dot uses up the first step, so hand must lie below the owner.
      at = first ? nearest(*at, step) : at->findBelow(step);
    }
    if (!at) return nullptr;
    first = false;
  }
  return at;
}

}  // namespace

Object& Reader::object(const Data& path) const {
  if (assets.has(path.asText())) return Templates::current().get(path);
  if (Object* found = follow(owner, path.asText())) return *found;

  std::vector<std::string> known = assets.paths();
  topOf(owner).forTree([&](const Object& object) {
    known.push_back(object.name);
    if (object.parent()) known.push_back(object.parent()->name + "/" + object.name);
  });
  path.failUnknown("path", known);
}

Entity& Reader::entity(const Data& path, TypeKey type) const {
  Object& found = object(path);
  // An object is not among its own components, so it needs its own case.
  if (type == kTypeKey<Object>) return found;
  if (Component* component = found.findComponent(type)) return *component;
  path.fail(fmt::format("'{}' has no {}", path.asText(), Scene::current().registry().nameOf(type)));
}

}  // namespace lark
