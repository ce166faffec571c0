/*
 * Records at each trigger entry whether a `Player` came in; leaving the trigger does not lower the
 * flag.
 */
#include "monsters/testing.h"

#include "hero/player.h"
#include "platform/physics/collider.h"
#include "platform/script.h"

namespace lark {

void Testing::describe(Schema& s) { FIELDS(s, IsHero); }

void Testing::onTriggerEnter(Collider& other) { IsHero = other.object().find<Player>() != nullptr; }

}  // namespace lark
