/*
 * Settles in onStart whether its object stays active: it does when touch equals the answer for the
 * current edition.
 */
#include "hero/edition_only.h"

#include "core/game.h"
#include "platform/script.h"

namespace lark {

void EditionOnly::describe(Schema& s) { FIELDS(s, touch); }

void EditionOnly::onStart() { object().setActive(touch == isTouchEdition(game().gametype)); }

}  // namespace lark
