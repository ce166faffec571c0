#pragma once

#include <span>

#include "platform/render/sprite.h"
#include "platform/scene/ref.h"

namespace lark {

// Has a template's pictures rasterised ahead of time, and those of all that it will bring on: the templates that it
// refers to, such as the monsters that it brings or the shots that they fire.
void warmPicturesOf(ObjectRef source, Needed when = Needed::soon);

// Leaves an idle copy of the template in the pool and warms its pictures, so that its first spawn does not
// stall a fight. The copy is only good for `discard`: the pool will hand it out, and it may be destroyed in play.
Object& warmUp(ObjectRef source, ObjectRef parent = {}, Needed when = Needed::soon);

// Destroys those of the copies that are still there.
void discard(std::span<ObjectRef> copies);

}  // namespace lark
