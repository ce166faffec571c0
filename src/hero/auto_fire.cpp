/*
 * Turns a tap into held fire: TouchMe or turnOff sets Offing, then UpdateBtn swaps the two
 * pictures and passes the state to the subclass's setFiring, which calls the HUD.
 */
#include "hero/auto_fire.h"

#include "core/widgets.h"
#include "hero/in_game.h"
#include "platform/script.h"

namespace lark {

void AutoSwitch::describe(Schema& s) {
  FIELDS(s, On, Off, Offing);
  METHODS(s, TouchMe, UpdateBtn);
}

// This reaches the HUD too, so hud() must be usable whenever a switch is enabled.
void AutoSwitch::onEnable() { turnOff(); }

void AutoSwitch::TouchMe() {
  Offing = !Offing;
  UpdateBtn();
}

void AutoSwitch::turnOff() {
  Offing = true;
  UpdateBtn();
}

void AutoSwitch::UpdateBtn() {
  setShown(On, !Offing);
  setShown(Off, Offing);
  setFiring(!Offing);
}

void AutoFire::setFiring(bool firing) { firing ? hud().FireBullet_0n() : hud().FireBullet_off(); }

void Autojinzhan::setFiring(bool firing) { firing ? hud().hold(Weapon::Melee) : hud().release(Weapon::Melee); }

}  // namespace lark
