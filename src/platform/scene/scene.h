#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component_registry.h"
#include "platform/scene/object.h"
#include "platform/scene/roster.h"
#include "platform/system/service.h"

namespace lark {

// Owns the live objects and takes their components through their life cycle. Game code rarely needs more of it than
// object.h offers.
class Scene : public Service<Scene> {
 public:
  explicit Scene(const ComponentRegistry& registry);
  ~Scene();

  const ComponentRegistry& registry() const { return registry_; }
  std::span<Object* const> roots() const { return roots_; }

  // The children of `top` become the start scene. Nothing runs until `launch`.
  void load(std::unique_ptr<Object> top);
  void launch();

  // The start scene's first component of that type, active or not; null if there is none.
  Component* findInStartScene(TypeKey type) const;

  // Runs one of the timed handlers of every running component: by the type's rank, then by creation.
  void run(Handler handler, float dt);
  void runPendingStarts();
  void destroyDue();
  // Destroys everything, while the services that components may call on are still there.
  void clear();

  // Visits the running components of exactly that type, in order of creation. Not from that type's own handlers.
  template <class T, class Visit>
  void forEachRunning(Visit&& visit) {
    for (Component* member : rosters_[registry_.find(kTypeKey<T>)->rank].tidied()) {
      if (member->isRunning()) visit(static_cast<T&>(*member));
    }
  }

 private:
  friend class Component;
  friend class Object;
  friend class Pool;
  friend Object& instantiate(ObjectRef, ObjectRef);

  Object& copyOf(const Object& source);
  void enter(Object& object, const Pose& pose, Object* parent, bool forceActive);
  void link(Object& object, Object* parent);
  void unlink(Object& object);
  void keepAside(Object& object);

  void refresh(Object& object);
  void refresh(Component& component);
  void updateActive(Object& object, bool parentActive, std::vector<Component*>& changed);
  void destroyAfter(Object& object, float seconds);
  void destroyNow(const std::vector<ObjectRef>& objects);

  const ComponentRegistry& registry_;
  std::vector<Object*> roots_;  // Owned.
  std::vector<Object*> aside_;  // Owned: idle in the pool.
  std::vector<Roster> rosters_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<ObjectRef> doomed_;
  std::uint64_t creations_ = 0;
  bool launched_ = false;
};

}  // namespace lark
