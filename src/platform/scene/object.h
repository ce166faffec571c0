#pragma once

#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace lark {

struct Pose {
  Vec3 position{0};
  Quat rotation = kNoTurn;
  Vec3 scale{1};
};

// Where an object's own axes lie in the world. Unlike a Pose it is exact under mirrors and uneven scales.
struct Placement {
  Vec3 origin{0};
  Vec3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};

  Vec3 direction(Vec3 local) const { return x * local.x + y * local.y + z * local.z; }
  Vec3 point(Vec3 local) const { return origin + direction(local); }
  Placement child(const Pose& local) const;
};

// A node of the scene or of a template.
class Object final : public Entity {
 public:
  explicit Object(std::string name);
  Object(const Object&) = delete;
  ~Object();

  std::string name;
  std::string tag;
  std::string layer;

  // The names from the root down, joined by '/'.
  std::string path() const;
  // The path of the template that this is the root of, or a copy of; else empty.
  const std::string& templatePath() const { return templatePath_; }

  // --- Tree

  Object* parent() const { return parent_; }
  // Spawning, returning and reparenting change this list; destroying does not until the frame ends.
  std::span<Object* const> children() const { return children_; }
  // The first descendant of that name, nearest first. "a/b" is the first b below the first a.
  Object* findBelow(std::string_view path) const;
  // Keeps the world position and rotation. An empty parent is the top of the scene.
  void setParent(ObjectRef parent);

  // --- Life

  bool isActiveSelf() const { return activeSelf_; }
  // In the scene, and switched on along with all its ancestors.
  bool isActive() const { return active_; }
  void setActive(bool active);
  void show() { setActive(true); }
  void hide() { setActive(false); }

  // At the end of the frame. Of several requests the earliest holds.
  void destroy() { destroyAfter(0); }
  void destroyAfter(float seconds);
  void destroyChildren();

  // Goes up each time the pool hands this object out: is it still the one that I spawned?
  std::uint32_t life() const { return life_; }
  // Goes up each time it becomes active.
  std::uint32_t activation() const { return activation_; }
  bool isInStartScene() const { return inStartScene_; }

  // --- Components

  // Null if it has none.
  template <class T>
  T* find() const {
    return static_cast<T*>(findComponent(kTypeKey<T>));
  }
  // A fault if it has none.
  template <class T>
  T& get() const {
    return static_cast<T&>(getComponent(kTypeKey<T>));
  }
  // On this object or its nearest ancestor that has one.
  template <class T>
  T* findUpward() const {
    T* found = find<T>();
    return found || !parent_ ? found : parent_->findUpward<T>();
  }
  Component* findComponent(TypeKey type) const;
  std::span<const std::unique_ptr<Component>> components() const { return components_; }

  // This object, then its descendants in order, active or not.
  template <class Visit>
  void forTree(Visit&& visit) {
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->forTree(visit);
  }

  // --- Transform. Names without "local" are in the world.

  const Pose& localPose() const { return pose_; }
  Vec3 localPosition() const { return pose_.position; }
  Quat localRotation() const { return pose_.rotation; }
  Vec3 localScale() const { return pose_.scale; }
  void setLocalPosition(Vec3 position);
  void setLocalRotation(Quat rotation);
  void setLocalScale(Vec3 scale);
  void moveLocallyBy(Vec3 offset) { setLocalPosition(pose_.position + offset); }
  // The point of the parent's space from which the local position counts. Only widgets have one other than 0.
  void setAnchorPoint(Vec2 point);

  Vec3 position() const { return parent_ ? placement().origin : pose_.position + anchorPoint_; }
  Quat rotation() const;
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);
  void moveBy(Vec3 offset) { setPosition(position() + offset); }
  // About its own z axis.
  void turnBy(float degrees);

  const Placement& placement() const {
    if (placementStale_) updatePlacement();
    return placement_;
  }
  // A world point in this object's own space. An axis scaled to 0 gives 0.
  Vec3 toLocal(Vec3 point) const;

  // The local pose to draw: what the last step moved is shown part of the way there.
  Pose drawnPose() const;

 private:
  friend class Scene;
  friend class Pool;
  friend class Templates;

  static constexpr double kNever = 1e300;

  Component& getComponent(TypeKey type) const;
  Component& attach(std::unique_ptr<Component> component, const ComponentType& type);
  Pose anchoredPose() const { return {pose_.position + anchorPoint_, pose_.rotation, pose_.scale}; }
  void place(const Pose& pose);
  void markPlacementStale();
  void updatePlacement() const;
  bool noteStepMotion();

  Object* parent_ = nullptr;
  Pose pose_;
  Vec3 anchorPoint_{0};
  mutable Placement placement_;
  mutable bool placementStale_ = true;
  bool activeSelf_ = true;
  bool active_ = false;
  bool inScene_ = false;  // Of a root: not a template, nor idle in the pool.
  bool inStartScene_ = false;
  std::vector<Object*> children_;  // Owned.
  std::vector<std::unique_ptr<Component>> components_;

  std::uint64_t movedInStep_ = 0, placedInStep_ = 0;
  Vec3 stepMove_{0};
  Quat rotationBeforeStep_ = kNoTurn;

  std::string templatePath_;
  std::uint32_t life_ = 0, activation_ = 0;
  double destroyTime_ = kNever, returnTime_ = kNever;
  ObjectRef pooledFrom_;
  std::vector<ObjectRef> idleCopies_;
};

void reportFault(const Object& where, const std::exception& error);

// Runs one handler. A fault ends it, is logged with the object's path, and goes no further.
template <class Handler>
void guarded(const Object& where, Handler&& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    reportFault(where, error);
  }
}

// Searches the active objects, then the inactive ones of the start scene; "a/b" is the first b below an a.
ObjectRef findObject(std::string_view path);

// A fault if there is none at that path.
Object& loadTemplate(std::string_view path);

// A plain copy, outside the pool, with the source's local pose under `parent`.
Object& instantiate(ObjectRef source, ObjectRef parent = {});

}  // namespace lark
