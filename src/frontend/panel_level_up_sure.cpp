/*
 * Shows what an upgrade gives now and what it would give at the next level. PanelLevelUp_Sure
 * picks the page: setLVStatus stores it and UpdateUI shows that one alone. Each page is a
 * PanelLevelUp_Sure_p with an LVstatus of its own, and redraws every frame from the heroine's
 * current levels, so a level gained or lost appears without a call. Three skills and the bullets
 * take their numbers from shot templates; health and skill points come from the player, and the
 * melee weapon and pets from the tables here.
 */
#include "frontend/panel_level_up_sure.h"

#include <algorithm>

#include "core/game.h"
#include "core/widgets.h"
#include "frontend/interface_status.h"
#include "hero/element.h"
#include "hero/player.h"
#include "platform/script.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace lark {
namespace {

using Change = PanelLevelUp_Sure_p::Change;

// In the order of LevelUp_STATUS, whose value is the index of the page.
constexpr const char* kPageNames[kShopPageCount] = {"P_hp",    "P_sp",    "P_ski01", "P_ski02", "P_ski03",
                                                    "P_ski04", "P_bul01", "P_bul02", "P_bul03", "P_bul04"};

constexpr float kSkillPointsPerLevel = 5;
constexpr float kMeleePower = 3;
// Indexed by level from 0, so it needs an entry for each level up to the melee weapon's top.
constexpr float kMeleeRates[] = {4, 5.5, 7, 8.5};

// The pets are rated in grades, by level. 0 is no grade.
struct PetGrades {
  int time, attack, fireRate;
};
// Indexed by level from 0. previewPets also reads the row after the current one, so the last row
// is what follows level 4, and shows as dashes.
constexpr PetGrades kPetGrades[] = {{1, 0, 0}, {1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {2, 2, 1}, {0, 0, 0}};

void show(const Change& change, float now, float next) {
  setText(change.now, shortestText(now));
  setText(change.next, shortestText(next));
}

// `shots` has a template for each level.
void showShots(const Change& change, std::span<const ObjectRef> shots, int level, float Element::*value) {
  setText(change.now, shortestText(shots[level]->get<Element>().*value));
  // With four templates, level 2 takes its next value from shots[3], while level 3 shows the word
  // instead of reading past the end.
  const bool top = level + 1 == std::ssize(shots);
  setText(change.next, top ? "满级" : shortestText(shots[level + 1]->get<Element>().*value));
}

// A friend without a grade shows a dash: a row of blanks read as a page that failed to draw.
void showGrade(Ref<Label> label, int grade) {
  // The text is written straight into the label, so a page that lacks this one has to be caught
  // here.
  if (!label) return;
  label->text = grade > 0 ? numbered(isChinaEdition(game().gametype) ? "等级#" : "lv.#", grade) : "–";
}

}  // namespace

// --- The confirmation

void PanelLevelUp_Sure::describe(Schema& s) {
  FIELDS(s, panelLevelUp, LVstatus);
  for (int i = 0; i < kShopPageCount; ++i) s.field(kPageNames[i], pages[i]);
  METHODS(s, setLVStatus, UpdateUI);
}

void PanelLevelUp_Sure::onEnable() { setMenuLayer(UiStatus::LevelUp_Lvup); }

void PanelLevelUp_Sure::onFrame(float /*dt*/) {
  // Only a cancel meant for the layer that onEnable set closes the confirmation.
  if (takeCancel(UiStatus::LevelUp_Lvup)) panelLevelUp->CloseLvUpSure();
}

void PanelLevelUp_Sure::setLVStatus(LevelUp_STATUS page) {
  LVstatus = page;
  UpdateUI();
}

void PanelLevelUp_Sure::UpdateUI() { showOnly(pages, static_cast<int>(LVstatus)); }

// --- Its pages

void PanelLevelUp_Sure_p::describe(Schema& s) {
  FIELDS(s, LVstatus, LvmaxNoActive);
  // A pair shares one stem: "hp" is bound to the present value and "hp_next" to the next.
  const auto describeChange = [&](const std::string& name, Change& change) {
    s.field(name, change.now);
    s.field(name + "_next", change.next);
  };
  describeChange("Lv", Lv);
  describeChange("hp", hp);
  describeChange("sp", sp);
  describeChange("atk", atk);
  describeChange("fireRate", fireRate);
  describeChange("time", time);
}

void PanelLevelUp_Sure_p::onFrame(float /*dt*/) {
  // LVstatus is a described field and could hold a number outside the enum; such a page draws
  // nothing.
  if (LVstatus < LevelUp_STATUS::Hp || LVstatus > LevelUp_STATUS::Bul04) return;
  Player& player = heroine();
  const Upgrade upgrade = upgradeOf(LVstatus);
  // The level indexes the tables and templates below, so it is held between 0 and the top.
  const int level = std::clamp(player.levels[upgrade], 0, topLevelOf(upgrade));
  setText(Lv.now, level);
  setText(Lv.next, level + 1);
  // These come back too: a weapon can lose levels, and a save can be deleted.
  for (const ObjectRef& widget : LvmaxNoActive) setShown(widget, level < topLevelOf(upgrade));

  const auto cap = static_cast<float>(player.skillPointCap());
  switch (LVstatus) {
    case LevelUp_STATUS::Hp: player.hplv_inithp(); return show(hp, player.initHP, player.initHP + 1);
    // Each level adds a fixed step: a cap of 20 would show 20 and 25.
    case LevelUp_STATUS::Sp: return show(sp, cap, cap + kSkillPointsPerLevel);
    case LevelUp_STATUS::Ski01: return showShots(atk, player.skill01Shots, level, &Element::Power);
    case LevelUp_STATUS::Ski02: return showShots(atk, player.skill02Shots, level, &Element::Power);
    case LevelUp_STATUS::Ski03: return showShots(atk, player.skill03Shots, level, &Element::Power);
    case LevelUp_STATUS::Ski04: return previewPets(level);
    case LevelUp_STATUS::Bul01: return previewWeapon(Weapon::Bullet01, level);
    case LevelUp_STATUS::Bul02: return previewWeapon(Weapon::Bullet02, level);
    case LevelUp_STATUS::Bul03: return previewWeapon(Weapon::Bullet04, level);
    case LevelUp_STATUS::Bul04:
      // The power is the same at every level and only the rate rises: level 1 shows 5.5 and 7. At
      // the top level the index stops, so both columns show the same rate.
      show(atk, kMeleePower, kMeleePower);
      return show(fireRate, kMeleeRates[level], kMeleeRates[std::min(level + 1, topLevelOf(upgrade))]);
  }
}

void PanelLevelUp_Sure_p::previewWeapon(Weapon weapon, int level) {
  // The first template may still have the rate of a level that she has since lost.
  heroine().applyFireRates(weapon);
  const Player::MainShots& main = heroine().mainShots[slotOf(weapon)];
  // Level 0 uses the plain shot and levels 1 to 3 the bought ones, so level 2 reads bought[1] and
  // has bought[2] as its next.
  const std::array shots{main.byAttribute[0].plain, main.bought[0], main.bought[1], main.bought[2]};
  showShots(atk, shots, level, &Element::Power);
  showShots(fireRate, shots, level, &Element::fireRate);
}

void PanelLevelUp_Sure_p::previewPets(int level) {
  // The columns come from neighbouring rows: at level 2, {2, 1, 0} and {2, 2, 0} give 2 and 2 for
  // time, 1 and 2 for attack, and two dashes for the rate.
  const auto showGrades = [&](const Change& change, int PetGrades::*grade) {
    showGrade(change.now, kPetGrades[level].*grade);
    showGrade(change.next, kPetGrades[level + 1].*grade);
  };
  showGrades(time, &PetGrades::time);
  showGrades(atk, &PetGrades::attack);
  showGrades(fireRate, &PetGrades::fireRate);
}

}  // namespace lark
