/*
 * Runs the battle HUD's frame, redrawing what was asked for. Most requests are flags that are
 * swapped for false as they are read, so several raised before a frame cost one redraw. `onEnable`
 * raises most of them again and clears what a hidden HUD may have left on screen. In each frame
 * the held weapons fire before the ammunition is drawn, so the number shown already counts those
 * shots. `isRun` chooses between the two sets of buttons.
 */
#include "hero/in_game.h"

#include <utility>

#include "core/game.h"
#include "core/widgets.h"
#include "frontend/interface_status.h"
#include "hero/player.h"
#include "hero/skill_point_ui.h"
#include "platform/input/input.h"
#include "platform/script.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace lark {
namespace {

constexpr float kLevelUpFlashTime = 0.8f;
constexpr float kSideWarningTime = 0.7f;

bool isRun() { return game().Mode == GameMode::Run; }

// A row of icons stays as it is for a kind that it has none for.
template <class Kind>
void showKind(std::span<const ObjectRef> icons, Kind kind, Kind first) {
  // Needs the kinds of a row to follow one another in the enum, in the order of its icons. A kind
  // before `first` gives a negative index and one after the row an index that is too large; both
  // are ignored.
  const int index = static_cast<int>(kind) - static_cast<int>(first);
  if (index >= 0 && index < std::ssize(icons)) showOnly(icons, index);
}

void hideAll(std::span<const ObjectRef> widgets) {
  for (const ObjectRef& widget : widgets) setShown(widget, false);
}

}  // namespace

void InGame::onEnable() {
  setShown(NormalAtkButton, !isRun());
  setShown(OneAtkButton, isRun());

  game().LoadHp = game().LoadScore = game().LoadLife = true;
  // The weapons' level-up buttons follow her score through the battle, as they do in the shop.
  game().LoadLvUpNum = true;
  LoadBulletNum = LoadBulletPropNum = StartBulletSX = SkillTextStart = true;
  SPbar->SPBG_Break = heroine().Bullet01_BarStart = true;
  skillPointsChanged();
  hideBossBars();

  // Hiding the HUD ended its sequences, so what they would have put back is put back here.
  SkillButtonInit();
  hideAll(sideWarnings);
  hideAll(runSkillFlashes);
  hideAll(std::array{Button_super_effect, Cutin_hero01, ef_bullet01_lvup, One_ef_bullet01_lvup, One_ef_bullet02_lvup});

  setMenuLayer(UiStatus::Ingame);
}

void InGame::onFrame(float /*dt*/) {
  One_UpdateLv();
  if (std::exchange(SkillTextStart, false)) SkillText();
  if (std::exchange(ef_bullet01_lvup_Start, false)) Ef_bullet01_lvup();
  if (std::exchange(StartBulletSX, false)) BulletSX();
  readBattleKeys();
  SkillButtonSetActive();
  SkillPointTextOn();
  One_SkillButtonSetActive();
  if (std::exchange(LoadBulletNum, false)) BAndSButton();
  fireHeldWeapons();
  drawAmmunition();
  lightHeldWeapons();
}

// The branches exclude one another, so a single press of Pause can't both close the panel and open
// it again in one frame.
void InGame::readBattleKeys() {
  if (game().IsGameOver) {
    // As the panel's own map button does, so that what the deaths took is given back.
    if (input().consume("Cancel")) {
      game().ISPlayerDeadToLevel();
      game().INGAME_Level();
    }
  } else if (heroine().Life <= 0 || game().PanelTeach->isActiveSelf()) {
    return;  // Ending a pause would start the time that a tip has stopped.
  } else if (Puehing) {
    if (input().consume("Cancel") || input().consume("Pause")) game().PUSH_PLANEoff();
  } else if (input().consume("Pause")) {
    game().PUSH_PLANE();
  }
}

// --- The slots

void InGame::BAndSButton() {
  showKind(isRun() ? runMainIcons : mainIcons, Bullet01Num, Weapon::Bullet01);
  if (isRun()) return;
  showKind(secondIcons, Bullet02Num, Weapon::Bullet01);
  showKind(skillButtons[0], Skill01Num, Skill::Skill01);
  // This row also counts from Skill01, since a slot has an icon for each of the four skills:
  // Skill02 shows its icon at 1.
  showKind(skillButtons[1], Skill02Num, Skill::Skill01);
  showKind(propIcons, Bullet03Num, Weapon::Bullet05);
}

void InGame::BulletSX() {
  if (!isMainWeapon(Bullet01Num)) return;
  const int attribute = heroine().mainWeapon(Bullet01Num).attribute;
  const auto& icons = isRun() ? runAttributeIcons : attributeIcons;
  // Icon 0 stands in for an attribute that has none of its own. With five icons, 4 shows the last
  // one, while 5 or -1 shows the first.
  showOnly(icons, attribute > 0 && attribute < std::ssize(icons) ? attribute : 0);
}

// Runs each frame after `BAndSButton`, so a prop icon shown there without ammunition is hidden
// again before the frame ends. It never brings one back; that takes another `LoadBulletNum`.
void InGame::Bullet05To09SetActive() {
  if (Bullet_Prop_Number <= 0) hideAll(propIcons);
}

void InGame::drawAmmunition() {
  Bullet05To09SetActive();
  // The text is written on request, but whether it shows is settled each frame.
  if (std::exchange(LoadBulletPropNum, false)) setText(BulletNumber, Bullet_Prop_Number);
  BulletNumber->object().setActive(Bullet_Prop_Number > 0);
}

// --- Levels

Ref<Label> InGame::mainLevelText() const { return isRun() ? One_Bullet01_LVtext : Bullet01_LV_text; }
Ref<Image> InGame::mainExperienceBar() const { return isRun() ? One_Bullet01_bar : Bullet01_bar; }

// Called each frame, it checks and clears its own flag.
void InGame::One_UpdateLv() {
  if (!std::exchange(CanUpdateLv, false)) return;
  const Upgrades& levels = heroine().levels;
  for (const Skill skill : kSkills) setText(runSkillLevelTexts[rowOf(skill)], levels[upgradeOf(skill)]);
  setText(One_Bullet02_LVtext, levels[Upgrade::Melee]);
}

void InGame::Ef_bullet01_lvup() {
  startSequence(showFor(isRun() ? One_ef_bullet01_lvup : ef_bullet01_lvup, kLevelUpFlashTime));
}

void InGame::Ef_bullet02_lvup() {
  if (isRun()) startSequence(showFor(One_ef_bullet02_lvup, kLevelUpFlashTime));
}

void InGame::flashSkillLevel(Skill skill) {
  if (isRun()) startSequence(showFor(runSkillFlashes.at(rowOf(skill)), kLevelUpFlashTime));
}

// --- Bosses

void InGame::hideBossBars() {
  for (const Ref<Slider>& bar : bossBars) bar->object().hide();
  // Without this, a later `restoreBossBars` could bring back a bar that had been suspended before
  // the HUD was set up anew.
  suspendedBars_ = {};
}

// Call it once before each `restoreBossBars`: a second call would find the bars hidden already and
// record that none was up.
void InGame::suspendBossBars() {
  for (std::size_t i = 0; i < bossBars.size(); ++i) {
    suspendedBars_[i] = bossBars[i]->object().isActiveSelf();
    bossBars[i]->object().hide();
  }
}

void InGame::restoreBossBars() {
  for (std::size_t i = 0; i < bossBars.size(); ++i) {
    // The swap comes first, so the record is cleared even for a bar that stays hidden because its
    // value has run down to 0.
    if (std::exchange(suspendedBars_[i], false) && bossBars[i]->value > 0) bossBars[i]->object().show();
  }
}

void InGame::Tips_On(int side) {
  // Sides count from 1 and the widgets from 0, so 4 shows `sideWarnings[3]`. Other numbers are
  // ignored.
  if (side >= 1 && side <= std::ssize(sideWarnings)) startSequence(showFor(sideWarnings[side - 1], kSideWarningTime));
}

}  // namespace lark
