/*
 * Searches object trees depth first, a parent before its children, and returns the first match or
 * null. An object that `admit` turns down hides its whole subtree. `findObject` tries the active
 * objects before those of the start scene.
 */
#include "platform/scene/scene.h"

namespace lark {
namespace {

template <class Admit, class Pick>
auto firstIn(std::span<Object* const> objects, Admit admit, Pick pick) -> decltype(pick(*objects[0])) {
  for (Object* object : objects) {
    if (!admit(*object)) continue;
    if (auto* found = pick(*object)) return found;
    if (auto* found = firstIn(object->children(), admit, pick)) return found;
  }
  return nullptr;
}

bool isActive(const Object& object) { return object.isActive(); }
bool isInStartScene(const Object& object) { return object.isInStartScene(); }

// For "A/B", an A is sought at any depth, then a B at any depth beneath it, not just among its
// children. If that A has no B, the search goes on to the next A.
Object* firstAt(std::span<Object* const> objects, std::string_view path, bool (*admit)(const Object&)) {
  const std::size_t slash = path.find('/');
  return firstIn(objects, admit, [&](Object& object) -> Object* {
    if (object.name != path.substr(0, slash)) return nullptr;
    return slash == std::string_view::npos ? &object : firstAt(object.children(), path.substr(slash + 1), admit);
  });
}

}  // namespace

ObjectRef findObject(std::string_view path) {
  const std::span<Object* const> roots = Scene::current().roots();
  if (Object* active = firstAt(roots, path, isActive)) return active;
  return firstAt(roots, path, isInStartScene);
}

Component* Scene::findInStartScene(TypeKey type) const {
  return firstIn(roots_, isInStartScene, [type](Object& object) { return object.findComponent(type); });
}

}  // namespace lark
