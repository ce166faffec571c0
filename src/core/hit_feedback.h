#pragma once

#include "platform/math/vectors.h"
#include "platform/scene/ref.h"
#include "platform/scene/sequence.h"

// What monsters and bosses alike show when they are hit.
namespace lark {

// Where a point of the world lies on the HUD.
Vec3 uiPoint(Vec3 world);

// Floats the label of the player's language near that point of the world, for so many seconds.
Object& floatLabel(ObjectRef label, ObjectRef chineseLabel, Vec3 over, float seconds);
void floatHitLabel(Vec3 over);
void floatSkillHitLabel(Vec3 over);

// Whitens the object's sprite, if it has one.
Sequence White(Object& struck, float seconds);

// Clears the flag for that long. It must belong to whoever starts this.
Sequence lockFor(bool& canHit, float seconds);

}  // namespace lark
