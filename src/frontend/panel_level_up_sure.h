#pragma once

#include <vector>

#include "frontend/panel_level_up.h"

namespace lark {

// The shop's confirmation, with a page for each upgrade.
struct PanelLevelUp_Sure : Component {
  Ref<PanelLevelUp> panelLevelUp;
  std::array<ObjectRef, kShopPageCount> pages;
  LevelUp_STATUS LVstatus = LevelUp_STATUS::Hp;

  void setLVStatus(LevelUp_STATUS page);
  void UpdateUI();

  void describe(Schema& s) override;
  void onEnable() override;
  void onFrame(float dt) override;
};

// One page: what its upgrade gives now, and what it would give at the next level.
class PanelLevelUp_Sure_p : public Component {
 public:
  struct Change {
    Ref<Label> now, next;
  };

  LevelUp_STATUS LVstatus = LevelUp_STATUS::Hp;
  Change Lv, hp, sp, atk, fireRate, time;
  std::vector<ObjectRef> LvmaxNoActive;  // Hidden at the top level.

  void describe(Schema& s) override;
  void onFrame(float dt) override;

 private:
  void previewWeapon(Weapon weapon, int level);
  void previewPets(int level);
};

}  // namespace lark
