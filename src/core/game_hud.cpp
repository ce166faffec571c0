#include <algorithm>
#include <utility>

#include "core/game.h"
#include "core/widgets.h"
#include "frontend/panel_level_up.h"
#include "hero/hp_ui.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "platform/script.h"
#include "platform/ui/slider.h"

namespace lark {
namespace {

// Seconds for which a skill button is away, by the level of its cooldown upgrade.
constexpr float kSkillCooldowns[] = {10, 9, 8, 7, 6};
constexpr float kPressFlashSeconds = 0.8f;

Sequence hideFor(ObjectRef widget, float seconds) {
  setShown(widget, false);
  co_await Wait{seconds};
  setShown(widget, true);
}

}  // namespace

void Game::UI_TEXT() {
  const Player& player = heroine();
  if (std::exchange(LoadHp, false)) {
    hpbar->value = player.HP;
    setText(hpTextMax, shortestText(player.initHP));
    setText(hpText, shortestText(std::max(0.0f, player.HP)));
    hud().HpUI->CanHp = true;
  }
  if (std::exchange(LoadScore, false)) setText(uiScore_weapon, score_Weapon);
  // The count leaves out the life that she is living.
  if (std::exchange(LoadLife, false)) setText(LifeText, std::max(player.Life - 1, 0));
  if (LoadLvUpNum) drawWeaponPrices();
}

void Game::drawWeaponPrices() {
  const Upgrades& levels = heroine().levels;
  for (int row = 0; const Weapon weapon : kUpgradableWeapons) {
    const Upgrade upgrade = upgradeOf(weapon);
    setText(weaponPriceTexts[row], priceText(upgrade));
    // The texts are in the shop's order, the buttons in the order of the kinds.
    setShown(weaponUpgradeButtons[static_cast<int>(weapon) - 1], levels.canAfford(upgrade, score_Weapon));
    ++row;
  }
}

void Game::OnPlayerScore(int score) {
  score_Weapon += score;
  for (const Ref<Label>& text : {uiScore_weapon, uiScore2_weapon, uiScore3_weapon}) setText(text, score_Weapon);
}

void Game::PlayerSkillPointLevel() { setText(hud().SkillPointMaxText, heroine().skillPointCap()); }

void Game::Taps_Warning() {
  IsWarning = false;
  instantiate(UI_Tips_Warning, heroine().object());
}

void Game::coolSkillButton(int slot) {
  if (heroine().death) return;
  const int level = heroine().levels[slot == 0 ? Upgrade::Skill01time : Upgrade::Skill02time];
  const float cooldown = level >= 0 && level < std::ssize(kSkillCooldowns) ? kSkillCooldowns[level] : 0;
  startSequence(hideFor(skillButtons[slot], cooldown));
  startSequence(showFor(skillButtonFlashes[slot], kPressFlashSeconds));
}

}  // namespace lark
