#pragma once

namespace lark {

// The kind of a shot: how it flies, what it does at a contact, and which damage rule its target applies.
// Assets may give kinds by number, so the order is fixed.
enum class SIDE {
  NONE,
  // clang-format off
  PLAYER, PLAYER01_2, PLAYER01_3, PLAYER01_4,    // Weapon 1: straight ahead.
  PLAYER02, PLAYER02_2, PLAYER02_3, PLAYER02_4,  // Weapon 2: the first flies along its carrier's axis.
  PLAYER03, PLAYER03_2, PLAYER03_3, PLAYER03_4,  // Melee: only the first moves and pierces.
  PLAYER04, PLAYER04_2, PLAYER04_3, PLAYER04_4,  // Weapon 4: thrown.
  // clang-format on
  ENEMY,
  BULLERMONSTER,  // A small monster dropped as a shot.
  FORCEBULLET,    // Lobbed.
  BOSS,
  TRAPBULLET,  // Stands still, and stays after hurting her.
  PLAYERSKILL01,
  PLAYERSKILL02,
  INVINCIBLE,  // Nothing clears it but a pet's shield.
  ENEMY_V,     // Vertical.
  ENEMY_Random,
  ENEMY_DeadDivision,  // Splits when it is shot down.
  PLAYERSKILL03,
  PLAYERSKILL04,
  // clang-format off
  PLAYER05, PLAYER06, PLAYER07, PLAYER08, PLAYER09,  // The prop weapons.
  // clang-format on
  BOSS_yu,  // Yu: fish. Its clips move it.
  Nodead,   // Pierces, at half speed while it is inside a foe.
  PLAYER07_SUP,
  Meiqihuo,  // The flame that sets gas off.
  Boss_Whirl,
  Enemy_float,
  WaitToHero,  // Homing.
};

// The variant of one of the heroine's shots: a1 to a4 are the attributes, and sup is the form fired during the super.
// clang-format off
enum class SIDE_sup {
  None,
  PlayerBullet01_Super, PlayerBullet02_Super, PlayerBullet03_Super, PlayerBullet04_Super,
  PlayerSkill01_Super, PlayerSkill02_Super, PlayerSkill03_Super, PlayerSkill04_Super,
  PlayerBullet05_Super, PlayerBullet06_Super, PlayerBullet07_Super, PlayerBullet08_Super, PlayerBullet09_Super,
  PB01_a1, PB01_a2, PB01_a3, PB01_a4,
  PB02_a1, PB02_a2, PB02_a3, PB02_a4,
  PB03_a1, PB03_a2, PB03_a3, PB03_a4,
  PB04_a1, PB04_a2, PB04_a3, PB04_a4,
  PB01_a1_sup, PB01_a2_sup, PB01_a3_sup, PB01_a4_sup,
  PB02_a1_sup, PB02_a2_sup, PB02_a3_sup, PB02_a4_sup,
  PB03_a1_sup, PB03_a2_sup, PB03_a3_sup, PB03_a4_sup,
  PB04_a1_sup, PB04_a2_sup, PB04_a3_sup, PB04_a4_sup,
  Nodead,
  PetNodead,
};
// clang-format on

static_assert(static_cast<int>(SIDE::WaitToHero) == 41 && static_cast<int>(SIDE_sup::PetNodead) == 47);

constexpr bool isMelee(SIDE side) { return side >= SIDE::PLAYER03 && side <= SIDE::PLAYER03_4; }

}  // namespace lark
