/*
 * Gives an object its place in the tree: lookup by name or path, reparenting, switching on and
 * off, and access to its components. A parent owns its children and deletes them with itself.
 * Changes of parent or activity go through the current Scene, which keeps the lists and runs the
 * handlers, while destruction is only requested here.
 */
#include "platform/scene/object.h"

#include <fmt/core.h>

#include "platform/scene/component_registry.h"
#include "platform/scene/scene.h"
#include "platform/system/log.h"

namespace lark {
namespace {

// Breadth first, so a child beats a grandchild of the same name; top itself is not tested.
Object* nearestNamed(const Object& top, std::string_view name) {
  std::vector<const Object*> queue{&top};
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (Object* child : queue[i]->children()) {
      if (child->name == name) return child;
      if (!child->children().empty()) queue.push_back(child);
    }
  }
  return nullptr;
}

}  // namespace

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() {
  for (Object* child : children_) delete child;
}

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name : name; }

Object* Object::findBelow(std::string_view path) const {
  const std::size_t slash = path.find('/');
  // For "a/b" the slash is at 1: a is sought at any depth, then b below it. There is no second try
  // with another a if that one has no b.
  Object* first = nearestNamed(*this, path.substr(0, slash));
  return first && slash != std::string_view::npos ? first->findBelow(path.substr(slash + 1)) : first;
}

void Object::setParent(ObjectRef parent) {
  for (const Object* above = parent.get(); above; above = above->parent_) {
    if (above == this) fault("an object can't be put under itself");
  }
  // Read before unlinking, since both are worked out through the old parent.
  const Vec3 worldPosition = position();
  const Quat worldRotation = rotation();
  Scene& scene = Scene::current();
  scene.unlink(*this);
  scene.link(*this, parent.get());
  // Marks the object as placed in this step, so the two setters below don't count as motion to be
  // drawn as a glide.
  place(pose_);
  setPosition(worldPosition);
  setRotation(worldRotation);
  scene.refresh(*this);
}

void Object::setActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  Scene::current().refresh(*this);
}

void Object::destroyAfter(float seconds) { Scene::current().destroyAfter(*this, seconds); }

void Object::destroyChildren() {
  // This only adds to the scene's list of doomed objects, so children_ stays whole during the
  // loop.
  for (Object* child : children_) child->destroy();
}

Component* Object::findComponent(TypeKey type) const {
  for (const auto& component : components_) {
    if (component->type().is(type)) return component.get();
  }
  return nullptr;
}

Component& Object::getComponent(TypeKey type) const {
  Component* found = findComponent(type);
  if (!found) fault(fmt::format("'{}' has no {}", path(), Scene::current().registry().nameOf(type)));
  return *found;
}

Component& Object::attach(std::unique_ptr<Component> component, const ComponentType& type) {
  component->object_ = this;
  component->type_ = &type;
  return *components_.emplace_back(std::move(component));
}

void reportFault(const Object& where, const std::exception& error) {
  trace(EventKind::fault, where.path() + ":", error.what());
}

}  // namespace lark
