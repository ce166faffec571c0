/*
 * Registers her fields and operations with the Schema under text names. Player::describe covers
 * the general ones and passes moves, levels, weapons, the super and skills to functions of their
 * own. Many names are built in loops from a pattern whose # signs are filled with a number, so
 * changing a pattern, a table's order or an enum value changes which name reaches which member.
 */
#include <string>

#include "hero/player.h"
#include "platform/script.h"

namespace lark {
namespace {

// One suffix for each entry of Player::zones, in the same order; the third zone's left edge is
// therefore xmin4.
constexpr const char* kZoneSuffixes[] = {"", "2", "4", "5"};

// Shares its index with InFeng and with the wind directions used in movement: entry 4 is up and to
// the left, {-1, 1}.
constexpr const char* kWindNames[] = {
    "InFeng_Up",     "InFeng_Down",    "InFeng_Left",     "InFeng_Right",
    "InFeng_UpLeft", "InFeng_UpRight", "InFeng_DownLeft", "InFeng_DownRight",
};

// Each is an operation that fires the trigger of its own name.
constexpr const char* kPoses[] = {
    "Fly",      "Fly_f",    "Fly_b",      "Jump_roll",  "Jump_roll_b", "Jump_roll2", "Jump_roll3", "Attack01",
    "Attack02", "Attack03", "Attack03_1", "Attack03_2", "Attack03_3",  "Attack03_4", "Attack03_5", "Attack04",
};

void describeShot(Schema& s, const std::string& name, Player::Shot& shot) {
  s.field(name, shot.plain);
  s.field(name + "_sup", shot.super);
}

}  // namespace

void Player::describe(Schema& s) {
  Unit::describe(s);
  FIELDS(s, figure, wings, ef_shuihua, Life, death, invincibleTime, timer_WUDI, ef_Hero_Wudi);
  METHODS(s, Init, hplv_inithp, IsInvincible, Hit, HitOnUi, Hit_DeadOnUi, White, Die, Robirth);
  describeMoves(s);
  levels.describeIn(s);
  describeWeapons(s);

  describeSuper(s);
  describeSkills(s);
}

void Player::describeMoves(Schema& s) {
  FIELDS(s, IsMove, initPos, speedBF);
  for (std::size_t i = 0; i < zones.size(); ++i) {
    const std::string suffix = kZoneSuffixes[i];
    s.field("xmin" + suffix, zones[i].xmin);
    s.field("xmax" + suffix, zones[i].xmax);
    s.field("ymin" + suffix, zones[i].ymin);
    s.field("ymax" + suffix, zones[i].ymax);
  }
  for (std::size_t i = 0; i < InFeng.size(); ++i) s.field(kWindNames[i], InFeng[i]);

  METHODS(s, FlyPlay, FlyPlayMove, FlyPlayMoveTouch, RunPlay, YouJian, Idle, Open, Jump_up, Jump_down);
  for (const char* trigger : kPoses) s.method(trigger, &Player::pose, trigger);
  // Kept out of kPoses because its name differs from its trigger. The operation called Jump_down
  // is the method registered above, which also changes the jump state.
  s.method("Fly_JumpDown", &Player::pose, "Jump_down");
  // These go through land, so besides posing they end a jump and let the body fall again.
  for (const char* trigger : {"Run", "Run_f", "Run_b"}) s.method(trigger, &Player::land, trigger);
}

void Player::describeWeapons(Schema& s) {
  FIELDS(s, selected, A_a, IsFireing);
  FIELDS(s, Bullet01LVSpeed, Bullet02LVSpeed, Bullet04LVSpeed, B01_LV_textRead_Start, Bullet01_BarStart);
  for (const Weapon weapon : kMainWeapons) {
    const int kind = static_cast<int>(weapon);
    s.field(numbered("A_a_Bullet##", kind), mainWeapon(weapon).attribute);
    s.field(numbered("bullet###_tolvNum", kind), mainWeapon(weapon).experience);

    MainShots& shots = shotsOf(weapon);
    describeShot(s, numbered("Bullet###", kind), shots.byAttribute[0]);
    // Starts at 1 because attribute 0 is registered above under the weapon's bare name.
    for (int attribute = 1; attribute < std::ssize(shots.byAttribute); ++attribute) {
      describeShot(s, numbered("Bu##", kind) + numbered("_a#", attribute), shots.byAttribute[attribute]);
    }
    s.family(numbered("Bullet###", kind) + "_##", shots.bought, 2);
  }
  s.family("Bullet003_#", meleeShots);
  s.family("Bullet003_#sup", superMeleeShots);
  for (const Weapon weapon : kPropWeapons) {
    describeShot(s, numbered("Bullet###", static_cast<int>(weapon)), propShots[slotOf(weapon)]);
  }

  METHODS(s, IsBullet, Fire, Fire2_0n, Fire2_off, Buller01NumSwitch, SuperFireSound, Init_bullet);
  METHODS(s, Bullet01_LV_textRead, Bullet01_Bar);
  // Walks the enum by number, so the weapons up to Bullet09 must have consecutive values from 1.
  // Prop weapons get no level operation, and only main weapons get a speed one, since
  // applyFireRates needs a main weapon's slot.
  for (int kind = 1; kind <= static_cast<int>(Weapon::Bullet09); ++kind) {
    const auto weapon = static_cast<Weapon>(kind);
    s.method(numbered("IsBullet###", kind), &Player::select, weapon);
    if (!isPropWeapon(weapon)) s.method(numbered("IsBulletLevel###", kind), &Player::buyLevel, weapon);
    if (isMainWeapon(weapon)) s.method(numbered("PlayerButton##speed", kind), &Player::applyFireRates, weapon);
  }
}

}  // namespace lark
