/*
 * Applies a collected item to her levels, health, weapons and skills. Player::collect branches on
 * the item's kind, and the helpers write to the player and to the HUD's weapon slots, mostly
 * raising flags for the display to be refreshed later. An item's Score means points, health or
 * rounds, depending on the kind. Several branches turn a kind into an index by subtraction, so the
 * runs of kinds in SIDE_PORP must stay consecutive and in order.
 */
#include <algorithm>

#include "core/game.h"
#include "hero/hp_ui.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "hero/porp.h"
#include "hero/skill_point_ui.h"
#include "platform/script.h"
#include "platform/ui/image.h"

namespace lark {
namespace {

// The place of a kind in the run of kinds that begins with `first`, counted from 1.
int numberFrom(SIDE_PORP first, SIDE_PORP kind) { return static_cast<int>(kind) - static_cast<int>(first) + 1; }

void gainAttribute(Player& player, int attribute) {
  if (isMainWeapon(hud().Bullet01Num)) player.mainWeapon(hud().Bullet01Num).attribute = attribute;
  hud().StartBulletSX = true;
}

// The point that completes a level also counts toward the next.
void gainExperience(Player& player) {
  const Weapon weapon = hud().Bullet01Num;
  if (!isMainWeapon(weapon)) return;
  int& experience = player.mainWeapon(weapon).experience;
  // The price is read again after each level. With 4 points of 5, one pickup fills the level,
  // resets to 0, then goes round again and leaves 1 point toward the next. When no price is left
  // the loop ends, so nothing is gained at the top.
  while (const std::optional<int> needed = player.levels.nextPrice(upgradeOf(weapon))) {
    player.Bullet01_BarStart = true;
    if (++experience < *needed) return;
    experience = 0;
    ++player.levels[upgradeOf(weapon)];
    player.requestWeaponRefresh(weapon);
    hud().ef_bullet01_lvup_Start = true;
    hud().Bullet01_bar->setFillAmount(0);
  }
}

// With its rounds. One of another kind takes the place of the one that she had.
void gainPropWeapon(Weapon weapon, int rounds) {
  InGame& slots = hud();
  // The old weapon must be released before its number is overwritten. Picking up 20 rounds with 30
  // left gives 50 for the same weapon, but 20 for a new one.
  if (slots.Bullet03Num != weapon) {
    slots.release(slots.Bullet03Num);
    slots.Bullet03Num = weapon;
    slots.Bullet_Prop_Number = 0;
  }
  slots.Bullet_Prop_Number += rounds;
}

void gainSkillLevel(Player& player, Skill skill) {
  ++player.levels[upgradeOf(skill)];
  hud().SkillTextStart = hud().CanUpdateLv = true;
  hud().flashSkillLevel(skill);
}

}  // namespace

void Player::collect(const Porp& item) {
  using enum SIDE_PORP;
  switch (item.side_porp) {
    case PORP_WEAPREN:
      if (OnScore) OnScore(item.Score);
      break;
    case PORP_HP:
      // The test matters when HP is already above initHP: min alone would lower it.
      if (HP < initHP) HP = std::min(HP + static_cast<float>(item.Score), initHP);
      break;
    case PORP_BULLET05:
    case PORP_BULLET06:
    case PORP_BULLET07:
    case PORP_BULLET08:
    // numberFrom counts from 1 and the array from 0, so PORP_BULLET07 gives 3 and takes entry 2.
    case PORP_BULLET09: gainPropWeapon(kPropWeapons[numberFrom(PORP_BULLET05, item.side_porp) - 1], item.Score); break;
    case PORP_A_a1:
    case PORP_A_a2:
    case PORP_A_a3:
    case PORP_A_a4: gainAttribute(*this, numberFrom(PORP_A_a1, item.side_porp)); break;
    case PROP_Bullet_A_a: gainExperience(*this); break;
    case PORP_InitHP:
      // The maximum rises first, so she is healed to the new one.
      HP = ++initHP;
      ++levels[Upgrade::Hp];
      hud().HpUI->CanHpMax = true;
      break;
    case PORP_InitSP:
      ++levels[Upgrade::Sp];
      game().PlayerSkillPointLevel();
      hud().SPbar->SPBG_Break = hud().SPbar->SP_Break = true;
      break;
    case PORP_Skill01:
    case PORP_Skill02:
    case PORP_Skill03:
    case PORP_Skill04: gainSkillLevel(*this, static_cast<Skill>(numberFrom(PORP_Skill01, item.side_porp))); break;
    case PORP_Zhuaji:
      ++levels[Upgrade::Melee];
      hud().SkillTextStart = hud().CanUpdateLv = true;
      game().PlayerButton03speed();
      hud().Ef_bullet02_lvup();
      break;
    default: break;
  }
  // Raised for every kind, including those that the switch does not handle.
  hud().LoadBulletNum = hud().LoadBulletPropNum = game().LoadHp = game().LoadScore = true;
}

}  // namespace lark
