/*
 * Keeps the list of those to be told of a fighter's death, and lists the shared fighter fields for
 * the schema.
 */
#include "core/unit.h"

#include "platform/scene/schema.h"

namespace lark {

int Unit::DeathEvent::add(DeathNotify subscriber) {
  subscribers_.push_back(std::move(subscriber));
  return static_cast<int>(subscribers_.size()) - 1;
}

// Empties the slot instead of erasing it, since the other subscriptions' numbers are indexes.
void Unit::DeathEvent::remove(int subscription) { subscribers_.at(subscription) = nullptr; }

void Unit::DeathEvent::raise() const {
  // Walks a copy, so a subscriber may add or remove subscriptions meanwhile; such changes count
  // from the next `raise`.
  for (const DeathNotify& subscriber : std::vector(subscribers_)) {
    if (subscriber) subscriber();
  }
}

void Unit::describe(Schema& s) {
  FIELDS(s, roletype, rigibody, ani, HP, initHP, speed, force, forcerun, IsFlyPlay, IsRunPlay, IsJump_up, isJump_down,
         effect_jump, fireRate, fireTimer, fireTimer2, bulletTemplate, bulletTemplate_SP, bulletTemplate2, thefire,
         thefire2, thefire3);
}

}  // namespace lark
