#include "core/sound.h"
#include "hero/auto_fire.h"
#include "hero/element.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "hero/slot_buttons.h"
#include "platform/input/input.h"
#include "platform/script.h"

namespace lark {
namespace {

// The ranged weapons share one timer, so of two that are due the earlier in this list fires.
constexpr Weapon kFiringOrder[] = {Weapon::Bullet01, Weapon::Bullet02, Weapon::Bullet04,
                                   Weapon::Melee,    Weapon::Bullet05, Weapon::Bullet06,
                                   Weapon::Bullet07, Weapon::Bullet08, Weapon::Bullet09};

bool isProp(Weapon weapon) { return weapon >= Weapon::Bullet05; }

void light(ObjectRef button, bool lit) {
  if (button) button->get<Button_bullet>().xuanzhong->setActive(lit);
}

}  // namespace

void InGame::Bullet_fire() {}
void InGame::fire(Weapon /*weapon*/) {}

// --- Triggers

void InGame::FireBullet_0n() { Bullet_Fireing = true; }

void InGame::FireBullet_off() {
  Bullet_Fireing = false;
  if (AutoFire::isOn()) AutoFire::_AutoFire->turnOff();
}

void InGame::hold(Weapon weapon) {
  if (weapon != Weapon::None) weaponHeld.at(rowOf(weapon)) = true;
}

void InGame::release(Weapon weapon) {
  if (weapon != Weapon::None) weaponHeld.at(rowOf(weapon)) = false;
  if (weapon == Weapon::Melee && Autojinzhan::isOn()) Autojinzhan::_Autojinzhan->turnOff();
}

void InGame::OffAllBullet() {
  for (const Weapon weapon : kFiringOrder) release(weapon);
}

void InGame::fireHeldWeapons() {
  // The heroine reads no input while paused, and would go on firing after a trigger that was let go then.
  if (Puehing) {
    if (input().released("Fire2") && !Autojinzhan::isOn()) release(Bullet02Num);
    if (input().released("Prop")) release(Bullet03Num);
  }

  if (Bullet_Fireing) Bullet_fire();
  for (const Weapon weapon : kFiringOrder) {
    if (weaponHeld[rowOf(weapon)]) fire(weapon);
    if (isProp(weapon) && Bullet_Prop_Number <= 0) release(weapon);
  }
}

void InGame::lightHeldWeapons() {
  for (const Weapon weapon : kFiringOrder) {
    const int row = rowOf(weapon);
    const bool held = weaponHeld[row];
    if (isProp(weapon)) {
      light(propIcons[row - rowOf(Weapon::Bullet05)], held);
    } else {
      const bool heldAsMain = Bullet_Fireing && weapon == Bullet01Num;
      light(mainIcons[row], heldAsMain || held);
      light(runMainIcons[row], heldAsMain);
      light(secondIcons[row], held);
    }
  }
  light(One_Bullet02, weaponHeld[rowOf(Weapon::Melee)]);
}

}  // namespace lark
