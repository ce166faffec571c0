/*
 * Chooses which shot template she fires and spawns it while fire is held. Main and prop weapons
 * share bulletTemplate and fireTimer, while melee has bulletTemplate2 and fireTimer2, so neither
 * delays the other. For main and prop weapons the super form is picked at selection and not at
 * firing, so a change of IsSupre shows only after the weapon is selected again.
 */
#include "core/game.h"
#include "core/sound.h"
#include "core/widgets.h"
#include "hero/element.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr int kTopWeaponLevel = 3;
constexpr int kMeleeMark = 3;

constexpr const char* kAttackPoses[] = {"Attack01", "Attack02", "Attack04"};
constexpr const char* kSwingPoses[] = {"Attack03_1", "Attack03_2", "Attack03_3", "Attack03_4", "Attack03_5"};

}  // namespace

// Main weapons use their slots, 0 to 2, as marks, and melee takes the next one.
int hudMarkOf(Weapon weapon) { return weapon == Weapon::Melee ? kMeleeMark : slotOf(weapon); }

Player::MainWeapon& Player::mainWeapon(Weapon weapon) { return mainWeapons.at(slotOf(weapon)); }

Player::MainShots& Player::shotsOf(Weapon weapon) { return mainShots.at(slotOf(weapon)); }

// --- Choosing the shot

void Player::IsBullet() {
  const Weapon weapon = hud().Bullet01Num;
  // Uses the attribute stored for this weapon, whereas select uses the shared A_a.
  if (isMainWeapon(weapon)) selectMain(weapon, mainWeapon(weapon).attribute);
}

void Player::select(Weapon weapon) {
  if (isMainWeapon(weapon)) {
    selectMain(weapon, A_a);
  } else if (weapon == Weapon::Melee) {
    markSelected(weapon);
    bulletTemplate2 = meleeShots[0];
  } else if (isPropWeapon(weapon)) {
    const Shot& shot = propShots[slotOf(weapon)];
    // Relies on the order of the enum: Bullet05 and Bullet06 change in a super, later prop weapons
    // do not.
    const bool growsInSuper = weapon <= Weapon::Bullet06;
    bulletTemplate = IsSupre && growsInSuper ? shot.super : shot.plain;
  }
}

// The level does not choose the template: it acts through the rates that are written into them all.
void Player::selectMain(Weapon weapon, int attribute) {
  markSelected(weapon);
  const int level = levels[upgradeOf(weapon)];
  const auto& shots = shotsOf(weapon).byAttribute;
  // Out of range, the previous template stays, though the mark has already moved.
  if (level < 0 || level > kTopWeaponLevel || attribute < 0 || attribute >= std::ssize(shots)) return;
  bulletTemplate = IsSupre ? shots[attribute].super : shots[attribute].plain;
}

void Player::markSelected(Weapon weapon) {
  selected = weapon;
  showOnly(game().BulletING, hudMarkOf(weapon));
}

void Player::chooseSwing() {
  // One number picks both the pose and the shot, so kSwingPoses and the melee shots must keep the
  // same order.
  const int swing = randomInt(0, std::ssize(kSwingPoses));
  pose(kSwingPoses[swing]);
  bulletTemplate2 = IsSupre ? superMeleeShots[swing] : meleeShots[swing];
}

void Player::Buller01NumSwitch() {
  Sound::PlayAudioByName("se_tavo_super_fireSe_6");
  Weapon& weapon = hud().Bullet01Num;
  // The reference writes straight into the HUD's slot. From the last slot, (2 + 1) % 3 returns to
  // the first.
  if (isMainWeapon(weapon)) weapon = kMainWeapons[(slotOf(weapon) + 1) % std::size(kMainWeapons)];
  hud().LoadBulletNum = hud().StartBulletSX = true;
  B01_LV_textRead_Start = Bullet01_BarStart = true;
}

void Player::Init_bullet() {
  showOnly(game().BulletING, 0);
  for (const Weapon weapon : kMainWeapons) levels[upgradeOf(weapon)] = 0;
  loadFirstShots();
}

void Player::loadFirstShots() {
  bulletTemplate = shotsOf(Weapon::Bullet01).byAttribute[0].plain;
  bulletTemplate2 = meleeShots[0];
}

// --- Held fire. It repeats what was selected last, without the effects and the pets of the HUD's own shots.

void Player::Fire() {
  if (selected == Weapon::Melee) {
    // The wait is judged by the previous swing's template; chooseSwing then replaces it, so it
    // must run before the spawn.
    if (!isDue(fireTimer2, bulletTemplate2)) return;
    chooseSwing();
    spawnAt(bulletTemplate2, thefire);
    fireTimer2 = 0;
  } else if (isDue(fireTimer, bulletTemplate)) {
    attackPose(selected);
    spawnAt(bulletTemplate, thefire);
    fireTimer = 0;
  }
}

void Player::Fire2_off() { IsFireing = hud().Bullet_Fireing = false; }

void Player::attackPose(Weapon weapon) {
  // Weapons that are not main ones fire without a pose.
  if (isMainWeapon(weapon)) pose(kAttackPoses[slotOf(weapon)]);
}

void Player::SuperFireSound() {
  if (randomInt(0, 10) == 0) Sound::PlayAudioByName("se_tavo_super_fireSe_6");
}

}  // namespace lark
