#pragma once

#include <vector>

#include "platform/scene/object.h"
#include "platform/system/service.h"

namespace lark {

// Reuses copies of templates. Game code calls the free functions below.
class Pool : public Service<Pool> {
 public:
  // What copies of `source` are made from: a pooled copy stands for its own template.
  static Object& templateOf(Object& source);

  Object& spawn(Object& source, Object* parent);
  void despawn(Object& object);
  void despawnAfter(Object& object, float seconds);
  void returnDue();

 private:
  static bool isIdle(const Object& object);

  std::vector<ObjectRef> returning_;
};

// Gives the copy its template's pose as the local pose under `parent`, then enables it. Place it afterwards.
Object& spawn(ObjectRef source, ObjectRef parent = {});
// As `spawn`, but a parent that is gone is a fault rather than the top of the scene.
Object& spawnUnder(ObjectRef source, ObjectRef parent);
Object& spawnAt(ObjectRef source, Vec3 position);
Object& spawnAt(ObjectRef source, ObjectRef anchor);
// At the anchor and turned as it is.
Object& spawnAligned(ObjectRef source, ObjectRef anchor);

// Deactivates and detaches the object. One that the pool never made is destroyed; one already back is left alone.
void despawn(ObjectRef object);
// Of several requests the earliest holds.
void despawnAfter(ObjectRef object, float seconds);

}  // namespace lark
