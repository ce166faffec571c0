/*
 * Runs the shop's four carrying slots: opens a chooser for one slot, puts the picked weapon or
 * skill into the HUD's held kinds, and redraws levels, pictures and marks. The table kSlots gives
 * each slot its widget names and the kinds it offers. A click reaches toggleChooser, which sets
 * the slot's choosing flag; chooseWeapon or chooseSkill finds that flag through openSlot, writes
 * the slots of the pair and ends in finishChoice, which closes the chooser and saves.
 * Button_Xianshi draws from the HUD and the heroine's levels and changes neither.
 */
#include <algorithm>

#include "core/save_data.h"
#include "core/widgets.h"
#include "frontend/button_on.h"
#include "frontend/interface_status.h"
#include "frontend/panel_level_up.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "platform/script.h"
#include "platform/ui/button.h"

namespace lark {
namespace {

using Slot = PanelLevelUp::Slot;

constexpr int kKindCount = 4;

// Kinds count from 1 in `kinds` and in the widget names, while a kind row counts from 0.
struct SlotRow {
  Slot slot;
  const char *holder, *choosing, *toggle, *levelTexts;
  std::array<int, 3> kinds;  // That its chooser offers.

  // Short lists are padded with 0, so the -1 of an empty slot must be turned away first: -1 + 1
  // would match the padding. For Bullet02, with {3, 0, 0}, row 2 is taken and row 0 is not.
  bool takes(int kindRow) const { return kindRow >= 0 && std::ranges::count(kinds, kindRow + 1) > 0; }
};

// Must stay in the order of Slot, since toggleChooser indexes it by rowOf(slot). No kind is
// offered by both slots of a pair.
constexpr SlotRow kSlots[] = {
    {Slot::Bullet01, "Button_ATK_bullet01", "xz_bullet01", "Dianji_XuanzeBullet01", "Xia_But01_button##_lv", {1, 2, 4}},
    {Slot::Bullet02, "Button_ATK_bullet02", "xz_bullet02", "Dianji_XuanzeBullet02", "Xia_But02_button##_lv", {3}},
    {Slot::Skill01, "Button_ATK_skill01", "xz_skill01", "Dianji_XuanzeSkill01", "Xia_Ski01_skill##_lv", {1, 3}},
    {Slot::Skill02, "Button_ATK_skill02", "xz_skill02", "Dianji_XuanzeSkill02", "Xia_Ski02_skill##_lv", {2, 4}},
};

int rowOf(Slot slot) { return static_cast<int>(slot); }

bool isWeaponSlot(Slot slot) { return slot == Slot::Bullet01 || slot == Slot::Bullet02; }

// The row of the kind in a slot; -1 if it is empty.
int rowHeldIn(Slot slot) {
  const InGame& held = hud();
  return std::array{rowOf(held.Bullet01Num), rowOf(held.Bullet02Num), rowOf(held.Skill01Num),
                    rowOf(held.Skill02Num)}[rowOf(slot)];
}

int levelOf(Slot slot, int kindRow) {
  return heroine()
      .levels[isWeaponSlot(slot) ? upgradeOf(static_cast<Weapon>(kindRow + 1)) : upgradeOf(kSkills[kindRow])];
}

// The two slots of a pair never hold the same kind.
template <class Kind>
void put(Kind kind, Kind& slot, Kind& otherSlot) {
  // Moving a kind empties the slot it came from: with 1 in the first and 3 in the second, putting
  // 3 into the first leaves 3 and None.
  if (otherSlot == kind) otherSlot = Kind::None;
  slot = kind;
}

}  // namespace

void PanelLevelUp_BAndS_button::describe(Schema& s) {
  FIELDS(s, Xuanzhong);
  s.family("Button##", pictures);
}

void PanelLevelUp::describeSlots(Schema& s) {
  FIELDS(s, Zhezhao, ZhezhaoCloseButton);
  METHODS(s, XuanzeQuxiao, AllXzClose, Button_Xianshi);
  for (const SlotRow& row : kSlots) {
    SlotWidgets& widgets = slots_[rowOf(row.slot)];
    s.field(row.holder, widgets.holder);
    s.field(row.choosing, widgets.choosing);
    s.family(row.levelTexts, widgets.levels);
    s.method(row.toggle, &PanelLevelUp::toggleChooser, row.slot);
  }
  s.family("bullet_XZ##", weapons_.entries);
  s.family("skill_XZ##", skills_.entries);
  s.family("icon_Skill##_xz", skills_.marks);
  for (int kind = 1; kind <= kKindCount; ++kind) {
    // The marks are numbered as the list is, the choosers by kind.
    s.field(numbered("icon_Bullet##_xz", kind), weapons_.marks[rowOf(kUpgradableWeapons[kind - 1])]);
    s.method(numbered("Dianji_XzBullet_##", kind), &PanelLevelUp::chooseWeapon, static_cast<Weapon>(kind));
    s.method(numbered("Dianji_XzSkill_##", kind), &PanelLevelUp::chooseSkill, static_cast<Skill>(kind));
  }
}

PanelLevelUp::KindWidgets& PanelLevelUp::kindsFor(Slot slot) { return isWeaponSlot(slot) ? weapons_ : skills_; }

// toggleChooser clears all the flags before it sets one, so it never leaves two choosers open.
std::optional<Slot> PanelLevelUp::openSlot() const {
  for (const SlotRow& row : kSlots) {
    if (slots_[rowOf(row.slot)].choosing) return row.slot;
  }
  return {};
}

void PanelLevelUp::Button_Xianshi() {
  for (const SlotRow& row : kSlots) {
    const SlotWidgets& widgets = slots_[rowOf(row.slot)];
    for (int kind = 0; kind < kKindCount; ++kind) setText(widgets.levels[kind], levelOf(row.slot, kind));

    const int held = rowHeldIn(row.slot);
    // There are pictures for four kinds only; a slot holding a later one keeps the picture it
    // showed.
    if (held >= kKindCount) continue;
    showOnly(widgets.holder->pictures, held);
    if (!row.takes(held)) continue;
    for (int kind = 0; kind < kKindCount; ++kind) {
      // The two slots of a pair share one set of marks, so each writes only those of the kinds it
      // offers. With row 1 in Bullet01, mark 1 is lit, marks 0 and 3 are put out, and mark 2 is
      // left to Bullet02.
      if (row.takes(kind)) setShown(kindsFor(row.slot).marks[kind], kind == held);
    }
  }
}

// --- The choosers

void PanelLevelUp::toggleChooser(Slot slot) {
  // Read before closeChooser clears the flags; otherwise a second click on the same slot would
  // open its chooser again.
  const bool wasOpen = openSlot() == slot;
  closeChooser();
  setMenuLayer(UiStatus::LevelUp_ChangeSkill);
  if (wasOpen) return;

  // Has to follow closeChooser, which ends by calling LvUpButtonYes.
  buttonOn().LvUpButtonNo2();
  setShown(Zhezhao, true);
  setShown(ZhezhaoCloseButton, true);
  SlotWidgets& widgets = slots_[rowOf(slot)];
  widgets.choosing = true;
  setShown(widgets.holder->Xuanzhong, true);
  for (int kind = 0; kind < kKindCount; ++kind) {
    const ObjectRef entry = kindsFor(slot).entries[kind];
    // closeChooser has just hidden the entries of both families, so those that this slot does not
    // offer simply stay hidden.
    if (!entry || !kSlots[rowOf(slot)].takes(kind)) continue;
    entry->show();
    // An empty slot has row -1, which matches no entry, so the focus is not moved here.
    if (kind == rowHeldIn(slot)) focusOn(entry->get<Button>());
  }
}

void PanelLevelUp::chooseWeapon(Weapon weapon) {
  const std::optional<Slot> slot = openSlot();
  if (!slot || !isWeaponSlot(*slot)) return finishChoice({});
  // These refer to the HUD's own values, so put changes what is carried at once.
  Weapon &first = hud().Bullet01Num, &second = hud().Bullet02Num;
  slot == Slot::Bullet01 ? put(weapon, first, second) : put(weapon, second, first);
  // Both are stored, because put may have emptied the other slot.
  SaveData::set(SaveKey::Bullet01Num, first);
  SaveData::set(SaveKey::Bullet02Num, second);
  finishChoice(slot);
}

void PanelLevelUp::chooseSkill(Skill skill) {
  const std::optional<Slot> slot = openSlot();
  if (!slot || isWeaponSlot(*slot)) return finishChoice({});
  Skill &first = hud().Skill01Num, &second = hud().Skill02Num;
  slot == Slot::Skill01 ? put(skill, first, second) : put(skill, second, first);
  SaveData::set(SaveKey::Skill01Num, first);
  SaveData::set(SaveKey::Skill02Num, second);
  finishChoice(slot);
}

void PanelLevelUp::finishChoice(std::optional<Slot> changed) {
  closeChooser();
  setMenuLayer(UiStatus::LevelUp);
  // Without a changed slot there is nothing to save and no slot to focus.
  if (!changed) return;
  SaveData::Save();
  buttonOn().focusSlot(rowOf(*changed));
}

void PanelLevelUp::XuanzeQuxiao() {
  finishChoice({});
  buttonOn().LEVELUP_To_Level();
}

// Clears all four slots, not just the open one, so toggleChooser can call it with none open. Each
// slot needs its holder here.
void PanelLevelUp::closeChooser() {
  AllXzClose();
  setShown(Zhezhao, false);
  setShown(ZhezhaoCloseButton, false);
  for (SlotWidgets& widgets : slots_) {
    widgets.choosing = false;
    setShown(widgets.holder->Xuanzhong, false);
  }
  buttonOn().LvUpButtonYes();
}

// Hides the entries only. The choosing flags stay as they are, so openSlot still reports the slot.
void PanelLevelUp::AllXzClose() {
  for (const ObjectRef& entry : weapons_.entries) setShown(entry, false);
  for (const ObjectRef& entry : skills_.entries) setShown(entry, false);
}

}  // namespace lark
