/*
 * Turns held triggers into shots. Holding and releasing mainly set flags; `fireHeldWeapons` goes
 * through them each frame and calls `Bullet_fire` or `fire`, which shoot only when `isDue` agrees.
 * A shot puts its timer back to 0. Ranged weapons use `fireTimer` and the melee swing
 * `fireTimer2`, so swinging doesn't hold up shooting. `lightHeldWeapons` then shows on the buttons
 * what is held.
 */
#include "core/sound.h"
#include "hero/auto_fire.h"
#include "hero/element.h"
#include "hero/in_game.h"
#include "hero/pet.h"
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

enum class Flash { None, AtMuzzle };

void shootFrom(ObjectRef muzzle, ObjectRef shot, Flash flash) {
  spawnAt(shot, muzzle);
  const ObjectRef effect = shot->get<Element>().FireEffect;
  if (flash == Flash::AtMuzzle && effect) spawnAt(effect, muzzle);
}

// The pets fire the same shot in the same moment as she does. They have no wait of their own here:
// the one timer is reset after all have fired.
void shootWithPets(Player& player, ObjectRef shot, Flash flash) {
  shootFrom(player.thefire, shot, flash);
  if (player.Pet01_On) shootFrom(player.pet01->get<Pet>().thefire, shot, flash);
  if (player.Pet02_On) shootFrom(player.pet02->get<Pet>().thefire, shot, flash);
  player.fireTimer = 0;
}

// A main weapon's kind, from the second slot.
void fireSecond(Player& player, Weapon weapon) {
  // Only the first kind goes by its own rate. The others wait out that of the last shot.
  if (weapon == Weapon::Bullet01) player.select(weapon);
  if (!isDue(player.fireTimer, player.bulletTemplate)) return;
  // Has to come before the shot, since `bulletTemplate` is read again below for what is spawned.
  player.select(weapon);
  player.attackPose(weapon);
  if (weapon == Weapon::Bullet01 && player.IsSupre) player.SuperFireSound();
  shootWithPets(player, player.bulletTemplate, weapon == Weapon::Bullet04 ? Flash::None : Flash::AtMuzzle);
}

void swing(Player& player) {
  // The wait goes by the template as it stands before `select` and `chooseSwing` run for this
  // swing.
  if (!isDue(player.fireTimer2, player.bulletTemplate2)) return;
  player.select(Weapon::Melee);
  player.chooseSwing();
  shootFrom(player.thefire, player.bulletTemplate2, Flash::None);
  player.fireTimer2 = 0;
}

void fireProp(InGame& slots, Player& player, Weapon weapon) {
  const Player::Shot& twins = player.propShots.at(slotOf(weapon));
  // `twins` holds the plain and the super form of the shot. Bullet09 stays plain even while she is
  // in her super state.
  const ObjectRef shot = player.IsSupre && weapon != Weapon::Bullet09 ? twins.super : twins.plain;
  player.select(weapon);
  // The wait goes by the very shot that is about to be fired, not by the last one as for most
  // kinds in `fireSecond`.
  if (!isDue(player.fireTimer, shot)) return;

  // One unit pays for the whole volley, pets included. With 1 left the shot still fires, the count
  // drops to 0, and `fireHeldWeapons` lets go of the trigger in the same pass.
  if (slots.Bullet_Prop_Number > 0) --slots.Bullet_Prop_Number;
  slots.LoadBulletPropNum = true;
  // Prop weapons borrow the poses of main weapons: Bullet08 that of Bullet02, the others that of
  // Bullet01.
  player.attackPose(weapon == Weapon::Bullet08 ? Weapon::Bullet02 : Weapon::Bullet01);
  if (weapon == Weapon::Bullet05) Sound::PlayAudioByName("se_fire02");
  shootWithPets(player, shot, Flash::None);
}

void light(ObjectRef button, bool lit) {
  if (button) button->get<Button_bullet>().xuanzhong->setActive(lit);
}

}  // namespace

void InGame::Bullet_fire() {
  Player& player = heroine();
  if (player.death) return;
  player.IsBullet();
  if (!isDue(player.fireTimer, player.bulletTemplate)) return;
  if (isMainWeapon(Bullet01Num)) player.attackPose(Bullet01Num);
  if (player.IsSupre) player.SuperFireSound();
  shootFrom(player.thefire, player.bulletTemplate, Flash::AtMuzzle);
  player.fireTimer = 0;
}

void InGame::fire(Weapon weapon) {
  Player& player = heroine();
  if (player.death) return;
  if (weapon == Weapon::Melee) {
    swing(player);
  } else if (isMainWeapon(weapon)) {
    fireSecond(player, weapon);
  } else if (isPropWeapon(weapon)) {
    fireProp(*this, player, weapon);
  }
}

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
  // Goes through `release` rather than clearing the array, so that the automatic melee is switched
  // off as well.
  for (const Weapon weapon : kFiringOrder) release(weapon);
}

void InGame::fireHeldWeapons() {
  // The heroine reads no input while paused, and would go on firing after a trigger that was let go then.
  if (Puehing) {
    // While the automatic melee is on, letting go of the button doesn't count, because releasing
    // the melee weapon would turn that switch off.
    if (input().released("Fire2") && !Autojinzhan::isOn()) release(Bullet02Num);
    if (input().released("Prop")) release(Bullet03Num);
  }

  // The main weapon comes before the loop, so it has first claim on the timer that the ranged
  // weapons share.
  if (Bullet_Fireing) Bullet_fire();
  for (const Weapon weapon : kFiringOrder) {
    if (weaponHeld[rowOf(weapon)]) fire(weapon);
    // Checked for each prop kind, held or not, so running out leaves none of them held for the
    // next supply of ammunition.
    if (isPropWeapon(weapon) && Bullet_Prop_Number <= 0) release(weapon);
  }
}

void InGame::lightHeldWeapons() {
  for (const Weapon weapon : kFiringOrder) {
    // `weaponHeld` has a place for each of the nine kinds, found by `rowOf`, while `propIcons` has
    // only the five prop kinds and needs `slotOf`. The other kinds have rows that fit the four
    // icons of a slot.
    const int row = rowOf(weapon);
    const bool held = weaponHeld[row];
    if (isPropWeapon(weapon)) {
      light(propIcons[slotOf(weapon)], held);
    } else {
      // The main trigger has a flag of its own instead of a place in `weaponHeld`, so it is
      // matched to the kind in the slot here. The story's main icon also lights when its kind is
      // held from the second slot; the run's does not.
      const bool heldAsMain = Bullet_Fireing && weapon == Bullet01Num;
      light(mainIcons[row], heldAsMain || held);
      light(runMainIcons[row], heldAsMain);
      light(secondIcons[row], held);
    }
  }
  light(One_Bullet02, weaponHeld[rowOf(Weapon::Melee)]);
}

}  // namespace lark
