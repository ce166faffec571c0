#pragma once

#include <array>
#include <optional>
#include <string>

#include "hero/upgrades.h"
#include "platform/scene/component.h"

namespace lark {

class Label;
struct PanelLevelUp_Sure;

// The shop's confirm pages. Bul03 is weapon 4 and Bul04 the melee weapon, in the order of its list.
enum class LevelUp_STATUS { Hp, Sp, Ski01, Ski02, Ski03, Ski04, Bul01, Bul02, Bul03, Bul04 };

inline constexpr int kShopPageCount = 10;

Upgrade upgradeOf(LevelUp_STATUS page);

// What the next level costs, or the word for there being none.
std::string priceText(Upgrade upgrade);

// One of the shop's four slots. B and S: bullet and skill.
struct PanelLevelUp_BAndS_button : Component {
  ObjectRef Xuanzhong;                // Xuanzhong: selected. Lit while its chooser is open.
  std::array<ObjectRef, 4> pictures;  // Of each kind that it may hold.

  void describe(Schema& s) override;
};

// The upgrade shop: sells levels, and lets the player choose what the heroine carries.
// Its layout may leave out any text, marker or entry.
class PanelLevelUp : public Component {
 public:
  enum class Slot { Bullet01, Bullet02, Skill01, Skill02 };

  Ref<Label> uiScore_weapon;
  Ref<PanelLevelUp_Sure> LvUpSure;
  int OpLvUpButtonNum = 0;  // The button that opened it, from 1.

  ObjectRef Zhezhao, ZhezhaoCloseButton;  // Zhezhao: the mask behind a chooser.

  // --- panel_level_up.cpp: the list

  void buy(Upgrade upgrade);
  void openPage(LevelUp_STATUS page);
  void CloseLvUpSure();
  // Marks the upgrades that the player can afford.
  void Button_SetActive();
  // Tells the level select whether there are any.
  void TipsOn();

  void describe(Schema& s) override;
  void onEnable() override;
  void onFrame(float dt) override;

  // --- panel_level_up_slots.cpp. Dianji: click; xuanze, xz: choose; quxiao: cancel; xianshi: display.

  void toggleChooser(Slot slot);
  // Each puts its kind into the slot whose chooser is open, if that is a slot for such things.
  void chooseWeapon(Weapon weapon);
  void chooseSkill(Skill skill);
  void XuanzeQuxiao();
  void AllXzClose();
  void Button_Xianshi();

 private:
  // The widgets of one upgrade.
  struct Row {
    ObjectRef marker;
    bool affordable = false;
    Ref<Label> level, price, priceCopy, badge, badgeCopy;
  };

  struct SlotWidgets {
    Ref<PanelLevelUp_BAndS_button> holder;
    std::array<Ref<Label>, 4> levels;  // By kind.
    bool choosing = false;
  };

  // By kind: the choosers' entries, and the list's marks on what is carried.
  struct KindWidgets {
    std::array<ObjectRef, 4> entries, marks;
  };

  void draw();

  void describeSlots(Schema& s);
  std::optional<Slot> openSlot() const;
  void closeChooser();
  void finishChoice(std::optional<Slot> changed);
  KindWidgets& kindsFor(Slot slot);

  std::array<Row, kUpgradeCount> rows_;
  std::array<SlotWidgets, 4> slots_;
  KindWidgets weapons_, skills_;
};

}  // namespace lark
