/*
 * Turns weapon levels into shots: it sells levels for weapon score, writes each level's fire rate
 * into the shot templates, and redraws the HUD's level text and experience bar. Code that changes
 * a level or switches weapons raises flags instead of redrawing, and serveWeaponRequests answers
 * them. The text and bar follow the weapon in the HUD's main slot, while rates are kept for each
 * main weapon separately.
 */
#include <utility>

#include "core/game.h"
#include "core/sound.h"
#include "core/widgets.h"
#include "hero/element.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "platform/script.h"
#include "platform/ui/image.h"

namespace lark {
namespace {

// Levels run from 0 to 3 and index the rate tables directly.
constexpr int kWeaponLevels = 4;

// Shots a second, by level.
struct FireRates {
  float plain[kWeaponLevels], super[kWeaponLevels];
};

// By main weapon, then by attribute.
constexpr FireRates kFireRates[3][5] = {
    {
        {{4, 5, 6, 7}, {6, 7, 8, 9}},
        {{3, 3.5, 4, 4.5}, {5, 5.5, 6, 6.5}},
        {{3.5, 4, 4.5, 5.5}, {5.5, 6, 6.5, 7.5}},
        {{3.5, 4.5, 5.5, 6.5}, {5.5, 6.5, 7.5, 8.5}},
        {{3, 4, 5, 6}, {4, 5, 6, 7}},
    },
    {
        {{3, 4, 5, 6}, {5, 6, 7, 8}},
        {{2, 2.5, 3, 3.5}, {4, 4.5, 5, 5.5}},
        {{2, 3, 3, 3.5}, {4, 6, 5, 5.5}},
        {{2, 2.5, 3, 3.5}, {2.5, 3, 3.5, 4}},
        {{2, 2.5, 3, 3.5}, {4, 4.5, 5, 5.5}},
    },
    {
        {{3.5, 4.5, 5.5, 6.5}, {5, 6, 7, 8}},
        {{2.5, 3.5, 4.5, 5.5}, {4.5, 5.5, 6.5, 7.5}},
        {{3.5, 4.5, 5.5, 6.5}, {5.5, 6.5, 7.5, 8.5}},
        {{2.5, 3, 3.5, 4}, {3.5, 4, 4.5, 4.5}},
        {{3.5, 4, 4.5, 5}, {4.5, 5, 5.5, 6.5}},
    },
};

// It lies on the button of the weapon bought, as that weapon's mark of use does.
Sequence IE_UI_Effect_ButtleLVUP(Weapon weapon) {
  const ObjectRef flash = game().UI_Effect_ButtleLVUP[hudMarkOf(weapon)];
  setShown(flash, true);
  co_await Wait{0.4};
  setShown(flash, false);
}

}  // namespace

// The sound and the flash answer every press, even one that buys nothing.
void Player::buyLevel(Weapon weapon) {
  // The selection moves even when the purchase fails; the template changes only once the price can
  // be paid.
  markSelected(weapon);
  Sound::PlayAudioByName("se_UI_Buttle_LVUP2");
  startSequence(IE_UI_Effect_ButtleLVUP(weapon));

  const Upgrade upgrade = upgradeOf(weapon);
  if (!levels.canAfford(upgrade, game().score_Weapon)) return;
  if (weapon == Weapon::Melee) {
    bulletTemplate2 = meleeShots[0];
  } else {
    // The level has not risen yet, so the first purchase, made at level 0, takes bought[0].
    bulletTemplate = shotsOf(weapon).bought[levels[upgrade]];
  }
  game().score_Weapon -= *levels.nextPrice(upgrade);
  ++levels[upgrade];
}

// Steps through the shots and the weapon's row of rates together, so the row must follow the order
// of byAttribute. In slot 0, attribute 1 at level 2 gets 4 shots a second, or 6 in its super form.
// The request is cleared first, so a level out of range is dropped and not retried.
void Player::applyFireRates(Weapon weapon) {
  rateRequest(weapon) = false;
  const int level = levels[upgradeOf(weapon)];
  if (level < 0 || level >= kWeaponLevels) return;
  const FireRates* rates = kFireRates[slotOf(weapon)];
  for (const Shot& shot : shotsOf(weapon).byAttribute) {
    shot.plain->get<Element>().fireRate = rates->plain[level];
    shot.super->get<Element>().fireRate = rates->super[level];
    ++rates;
  }
}

bool& Player::rateRequest(Weapon weapon) {
  // The order is that of the main weapons' slots; at() throws for a slot past the third.
  return *std::array{&Bullet01LVSpeed, &Bullet02LVSpeed, &Bullet04LVSpeed}.at(slotOf(weapon));
}

void Player::requestWeaponRefresh(Weapon weapon) {
  rateRequest(weapon) = B01_LV_textRead_Start = Bullet01_BarStart = true;
}

void Player::requestWeaponRefresh() {
  for (const Weapon weapon : kMainWeapons) requestWeaponRefresh(weapon);
}

void Player::serveWeaponRequests() {
  // Only this flag is cleared here, since applyFireRates and Bullet01_Bar clear their own.
  if (std::exchange(B01_LV_textRead_Start, false)) Bullet01_LV_textRead();
  for (const Weapon weapon : kMainWeapons) {
    if (rateRequest(weapon)) applyFireRates(weapon);
  }
  if (Bullet01_BarStart) Bullet01_Bar();
}

void Player::Bullet01_LV_textRead() {
  const Weapon weapon = hud().Bullet01Num;
  if (isMainWeapon(weapon)) setText(hud().mainLevelText(), levels[upgradeOf(weapon)]);
}

void Player::Bullet01_Bar() {
  Bullet01_BarStart = false;
  const Weapon weapon = hud().Bullet01Num;
  const Ref<Image> bar = hud().mainExperienceBar();
  if (!isMainWeapon(weapon) || !bar) return;

  const std::optional<int> needed = levels.nextPrice(upgradeOf(weapon));
  // With no next price there is nothing to fill toward, so the bar is hidden.
  bar->object().setActive(needed.has_value());
  if (!needed) return;
  int& experience = mainWeapon(weapon).experience;
  if (experience == *needed) {
    hud().ef_bullet01_lvup_Start = true;
    experience = 0;
  }
  bar->setFillAmount(static_cast<float>(experience) / static_cast<float>(*needed));
}

}  // namespace lark
