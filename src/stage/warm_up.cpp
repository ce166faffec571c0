#include "stage/warm_up.h"

#include <utility>

#include "core/stages.h"
#include "platform/audio/audio.h"
#include "platform/render/sprite.h"
#include "platform/script.h"
#include "stage/arrival.h"
#include "stage/formation.h"

namespace lark {

void warmPicturesOf(ObjectRef source) {
  if (!source) return;
  warmPictures(source, kPlayDepth);
  source->forTree([](Object& part) {
    if (const auto* arrival = part.find<Arrival>()) warmPicturesOf(arrival->what);
    if (const auto* formation = part.find<Group_PoolIns>()) {
      for (const auto& member : formation->members) warmPicturesOf(member.monster);
    }
  });
}

Object& warmUp(ObjectRef source, ObjectRef parent) {
  warmPicturesOf(source);
  const Audio::Hush hush;  // Some croak or play a tune as they come on.
  Object& copy = spawn(source, parent);
  despawn(copy);
  return copy;
}

void discard(std::span<ObjectRef> copies) {
  for (ObjectRef& copy : copies) {
    if (const ObjectRef kept = std::exchange(copy, {})) kept->destroy();
  }
}

}  // namespace lark
