/*
 * Blocks the game's input as soon as a mask that blocks keys is enabled.
 */
#include "platform/ui/mask.h"

#include "platform/input/input.h"
#include "platform/scene/schema.h"

namespace lark {

void Mask::describe(Schema& s) {
  Graphic::describe(s);
  FIELDS(s, blocksKeys);
}

void Mask::onEnable() {
  if (blocksKeys) input().blockThisFrame();
}

}  // namespace lark
