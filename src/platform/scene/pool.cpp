/*
 * Hands out copies of templates and takes them back for reuse. A template keeps handles to its
 * idle copies, while the scene owns the idle objects themselves. Spawning takes the latest usable
 * idle copy or makes a new one, and enters it into the scene. Despawning switches it off and sets
 * it aside, either at once or through returnDue() when its time has come.
 */
#include "platform/scene/pool.h"

#include <algorithm>

#include "platform/scene/scene.h"
#include "platform/system/clock.h"
#include "platform/system/log.h"

namespace lark {

Object& Pool::templateOf(Object& source) { return source.pooledFrom_ ? *source.pooledFrom_ : source; }

bool Pool::isIdle(const Object& object) { return object.pooledFrom_ && !object.parent_ && !object.inScene_; }

Object& Pool::spawn(Object& source, Object* parent) {
  Scene& scene = Scene::current();
  Object& original = templateOf(source);

  Object* copy = nullptr;
  while (!copy && !original.idleCopies_.empty()) {
    copy = original.idleCopies_.back().get();
    original.idleCopies_.pop_back();
    // Passes over copies that were destroyed, are due to be, or were put back into the scene by
    // other means.
    if (copy && (copy->destroyTime_ != Object::kNever || !isIdle(*copy))) copy = nullptr;
  }
  if (!copy) {
    copy = &scene.copyOf(original);
    copy->pooledFrom_ = original;
  }
  // Done before enter(), since that runs handlers, which may already ask for the life or return
  // the copy.
  ++copy->life_;
  scene.enter(*copy, original.localPose(), parent, true);
  return *copy;
}

void Pool::despawn(Object& object) {
  // This also destroys a copy whose template is gone, as the handle then tests empty.
  if (!object.pooledFrom_) return object.destroy();
  if (isIdle(object)) return;
  trace(EventKind::remove, object.templatePath_.empty() ? object.name : object.templatePath_);
  object.setActive(false);
  if (isIdle(object)) return;  // One of its own handlers returned it meanwhile.
  // Cancels a pending return, so that it can't cut short the copy's next life.
  object.returnTime_ = Object::kNever;
  Scene::current().keepAside(object);
  object.pooledFrom_->idleCopies_.push_back(object);
}

void Pool::despawnAfter(Object& object, float seconds) {
  if (!object.pooledFrom_) return object.destroyAfter(seconds);
  if (isIdle(object)) return;
  if (object.returnTime_ == Object::kNever) returning_.push_back(object);
  object.returnTime_ = std::min(object.returnTime_, gameClock().now() + seconds);
}

void Pool::returnDue() {
  // By index, because handlers run by despawn() may add to returning_.
  for (std::size_t i = 0; i < returning_.size(); ++i) {
    Object* object = returning_[i].get();
    if (object && gameClock().reached(object->returnTime_)) despawn(*object);
  }
  std::erase_if(returning_, [](const ObjectRef& object) { return !object || object->returnTime_ == Object::kNever; });
}

Object& spawn(ObjectRef source, ObjectRef parent) { return Pool::current().spawn(*source, parent.get()); }

Object& spawnUnder(ObjectRef source, ObjectRef parent) { return Pool::current().spawn(*source, &*parent); }

Object& spawnAt(ObjectRef source, Vec3 position) {
  Object& copy = spawn(source);
  copy.setPosition(position);
  return copy;
}

Object& spawnAt(ObjectRef source, ObjectRef anchor) { return spawnAt(source, anchor->position()); }

Object& spawnAligned(ObjectRef source, ObjectRef anchor) {
  Object& copy = spawnAt(source, anchor);
  copy.setRotation(anchor->rotation());
  return copy;
}

void despawn(ObjectRef object) { Pool::current().despawn(*object); }

void despawnAfter(ObjectRef object, float seconds) { Pool::current().despawnAfter(*object, seconds); }

}  // namespace lark
