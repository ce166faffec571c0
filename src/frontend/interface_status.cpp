/*
 * Lets a menu layer claim the Cancel press. The layer is compared first, so another layer's press
 * isn't consumed.
 */
#include "frontend/interface_status.h"

#include "platform/input/input.h"
#include "platform/script.h"

namespace lark {

void InterfaceStatus::describe(Schema& s) { FIELDS(s, uistatus); }

bool takeCancel(UiStatus layer) { return menuLayer() == layer && input().consume("Cancel"); }

}  // namespace lark
