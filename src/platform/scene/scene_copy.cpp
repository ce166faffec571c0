/*
 * Clones a tree of objects in two passes: the first creates the copies and notes which original
 * each came from, the second redirects the handles inside the copied components. The second has to
 * wait for the whole tree, since a component may refer to an object that is copied later.
 * `instantiate` then enters the finished copy into the scene at the template's local pose.
 */
#include <algorithm>

#include "platform/scene/pool.h"
#include "platform/scene/scene.h"

namespace lark {

// Handles that point into the source's tree come to point into the copy's. All others are kept.
Object& Scene::copyOf(const Object& source) {
  using Twins = std::pair<const Entity*, Entity*>;
  std::vector<Twins> twins;

  const auto copyTree = [&](const auto& self, const Object& from) -> Object* {
    auto* copy = new Object(from.name);
    copy->tag = from.tag;
    copy->layer = from.layer;
    copy->templatePath_ = from.templatePath_;
    copy->activeSelf_ = from.activeSelf_;
    copy->place(from.pose_);
    twins.emplace_back(&from, copy);
    for (const auto& component : from.components_) {
      const ComponentType& type = component->type();
      twins.emplace_back(component.get(), &copy->attach(type.copy(*component), type));
    }
    // The root of the copy stays unlinked here; its parent is handed to `enter` afterwards.
    for (const Object* child : from.children_) link(*self(self, *child), copy);
    return copy;
  };
  Object& root = *copyTree(copyTree, source);

  // Sorted by the original's address for the binary search in `remap`.
  std::ranges::sort(twins, {}, &Twins::first);
  const RefVisitor remap = [&](AnyRef& ref) {
    const auto twin = std::ranges::lower_bound(twins, ref.entity(), {}, &Twins::first);
    if (twin != twins.end() && twin->first == ref.entity()) ref = AnyRef(twin->second);
  };
  root.forTree([&](Object& object) {
    for (const auto& component : object.components_) component->type().schema.visitRefs(component.get(), remap);
  });
  return root;
}

Object& instantiate(ObjectRef source, ObjectRef parent) {
  Scene& scene = Scene::current();
  const Object& original = Pool::templateOf(*source);
  Object& copy = scene.copyOf(original);
  scene.enter(copy, original.localPose(), parent.get(), false);
  return copy;
}

}  // namespace lark
