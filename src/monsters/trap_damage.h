#pragma once

#include <array>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace lark {

class Element;

// What traps and set pieces share about being shot.

// Null unless the collider is one of the heroine's shots.
const Element* heroShotOf(const Collider& collider);

// Seconds off, on and off again.
using Blink = std::array<float, 3>;

// Flickers the piece's sprite, if it has one. It stays off if `HP`, the piece's own, has run out by the end.
void startBlink(Component& piece, const float& HP, const Blink& blink);

void setSpriteShown(Object& object, bool shown);

// Destruction waits for the end of the frame; this also keeps a second shot of the same step from breaking it again.
void vanish(Object& piece);

// A plain copy under the stage director, so that it is cleared away with the stage.
void leaveInStage(ObjectRef piece, Vec3 position);

}  // namespace lark
