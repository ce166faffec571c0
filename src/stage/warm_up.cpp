/*
 * Readies templates before they are needed, by warming their pictures and by spawning a copy that
 * goes straight back to the pool.
 */
#include "stage/warm_up.h"

#include <utility>

#include "core/stages.h"
#include "platform/audio/audio.h"
#include "platform/render/sprite.h"
#include "platform/script.h"

namespace lark {

void warmPicturesOf(ObjectRef source, Needed when) {
  if (source) warmPictures(source, kPlayDepth, when);
}

Object& warmUp(ObjectRef source, ObjectRef parent, Needed when) {
  warmPicturesOf(source, when);
  const Audio::Hush hush;  // Some croak or play a tune as they come on.
  Object& copy = spawn(source, parent);
  despawn(copy);
  return copy;
}

void discard(std::span<ObjectRef> copies) {
  for (ObjectRef& copy : copies) {
    // The slot is emptied before the copy is destroyed, so a second `discard` finds nothing to do.
    if (const ObjectRef kept = std::exchange(copy, {})) kept->destroy();
  }
}

}  // namespace lark
