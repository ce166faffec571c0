/*
 * Names to a schema the fields that all graphics share.
 */
#include "platform/render/graphic.h"

#include "platform/scene/schema.h"

namespace lark {

void Graphic::describe(Schema& s) { FIELDS(s, color, tint, flash, flashGain, order, independent); }

}  // namespace lark
