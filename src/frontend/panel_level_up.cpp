/*
 * Runs the upgrade shop. The table of wares ties each upgrade to its widget names, its purchase
 * method and its page, and describe turns it into fields and methods. Opening a page shows
 * LvUpSure over the shop, while buy spends score_Weapon, raises the heroine's level and saves.
 * Nothing is redrawn by a purchase itself: onFrame draws the whole shop anew in each frame from
 * the heroine's levels and the score.
 */
#include "frontend/panel_level_up.h"

#include <algorithm>

#include "core/game.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "core/widgets.h"
#include "frontend/button_on.h"
#include "frontend/interface_status.h"
#include "frontend/panel_level_up_sure.h"
#include "hero/player.h"
#include "platform/script.h"
#include "platform/ui/label.h"

namespace lark {
namespace {

// A row's place in the table is also its LevelUp_STATUS page and its index in rows_, so moving a
// row changes which upgrade a page sells.
struct Ware {
  Upgrade upgrade;
  const char* widgets;  // What the names of its widgets begin with.
  const char* purchase;
  // Null for a ware without a page; describe then registers no opening method.
  const char* opening;
};

// In the order of the pages. The last two have neither a page nor a marker.
constexpr Ware kWares[kUpgradeCount] = {
    {Upgrade::Hp, "InitHp", "IsHpLevel", "OpenLvUp_Hp"},
    {Upgrade::Sp, "SP", "IsSpLevel", "OpenLvUp_Sp"},
    {Upgrade::Skill01, "Skill01_Power", "IsSkill01Level", "OpenLvUp_Ski01"},
    {Upgrade::Skill02, "Skill02_Power", "IsSkill02Level", "OpenLvUp_Ski02"},
    {Upgrade::Skill03, "Skill03_Power", "IsSkill03Level", "OpenLvUp_Ski03"},
    {Upgrade::Skill04, "Skill04_Power", "IsSkill04Level", "OpenLvUp_Ski04"},
    {Upgrade::Bullet01, "Bullet01", "IsButton_Bullet01", "OpenLvUp_Bul01"},
    {Upgrade::Bullet02, "Bullet02", "IsButton_Bullet02", "OpenLvUp_Bul02"},
    {Upgrade::Bullet04, "Bullet03", "IsButton_Bullet03", "OpenLvUp_Bul03"},
    {Upgrade::Melee, "Bullet04", "IsButton_Bullet04", "OpenLvUp_Bul04"},
    {Upgrade::Skill01time, "Skill01_Time", "IsSkill01timeLevel", nullptr},
    {Upgrade::Skill02time, "Skill02_Time", "IsSkill02timeLevel", nullptr},
};

// Relies on the enum keeping the bullet upgrades together, from Bullet01 to Bullet04.
bool isWeapon(Upgrade upgrade) { return upgrade >= Upgrade::Bullet01 && upgrade <= Upgrade::Bullet04; }

}  // namespace

// The page is used directly as an index, so it must be one that has a row in the table.
Upgrade upgradeOf(LevelUp_STATUS page) { return kWares[static_cast<int>(page)].upgrade; }

std::string priceText(Upgrade upgrade) {
  // No next price means the upgrade is at its top level, and a word takes the place of the number.
  if (const std::optional<int> price = heroine().levels.nextPrice(upgrade)) return std::to_string(*price);
  return game().LanguageNum == UILanguage::zh_CN ? "满级" : "max";
}

void PanelLevelUp::describe(Schema& s) {
  FIELDS(s, uiScore_weapon, LvUpSure, OpLvUpButtonNum);
  METHODS(s, CloseLvUpSure, Button_SetActive, TipsOn);
  for (int i = 0; i < kUpgradeCount; ++i) {
    const Ware& ware = kWares[i];
    const std::string name = ware.widgets;
    Row& row = rows_[i];
    s.field(name + "_button", row.marker);
    s.field("bool_" + name + "_button", row.affordable);
    s.field(name + "_lv", row.level);
    s.field(name + "_LvUpText", row.price);
    s.field(name + "_LvUpText_", row.priceCopy);
    s.field(name + "_LvUpText_panel", row.badge);
    s.field(name + "_LvUpText_panel_", row.badgeCopy);
    s.method(ware.purchase, &PanelLevelUp::buy, ware.upgrade);
    if (ware.opening) s.method(ware.opening, &PanelLevelUp::openPage, static_cast<LevelUp_STATUS>(i));
  }
  describeSlots(s);
}

void PanelLevelUp::onEnable() {
  buttonOn().LEVELUP_To_Level();
  draw();
}

void PanelLevelUp::onFrame(float /*dt*/) {
  game().LoadLvUpNum = true;
  // At most one of these two can take a press, as they belong to different layers: one leaves the
  // shop, the other drops the skill change.
  if (takeCancel(UiStatus::LevelUp)) game().LEVELUP_to_LEVEL_PLANE();
  if (takeCancel(UiStatus::LevelUp_ChangeSkill)) XuanzeQuxiao();
  draw();
}

void PanelLevelUp::draw() {
  setText(uiScore_weapon, game().score_Weapon);
  // Must come before the loop, which shows each badge according to the affordable flag set here.
  Button_SetActive();
  Button_Xianshi();
  for (int i = 0; i < kUpgradeCount; ++i) {
    const Upgrade upgrade = kWares[i].upgrade;
    const Row& row = rows_[i];
    setText(row.level, heroine().levels[upgrade]);
    for (const Ref<Label>& text : {row.price, row.priceCopy, row.badge, row.badgeCopy}) {
      setText(text, priceText(upgrade));
    }
    if (row.badge) row.badge->object().setActive(row.affordable);
  }
}

void PanelLevelUp::Button_SetActive() {
  // Goes over the rows that have a page. The flags of later rows are left alone.
  for (int i = 0; i < kShopPageCount; ++i) {
    Row& row = rows_[i];
    row.affordable = heroine().levels.canAfford(kWares[i].upgrade, game().score_Weapon);
    setShown(row.marker, row.affordable);
  }
}

// Goes by the flags as Button_SetActive last left them, so that should run first if the score or a
// level has changed.
void PanelLevelUp::TipsOn() { setShown(game().Tips_level, std::ranges::any_of(rows_, &Row::affordable)); }

// --- Buying

void PanelLevelUp::buy(Upgrade upgrade) {
  Upgrades& levels = heroine().levels;
  // Decided once, before anything is spent; the answer would differ after the level and the score
  // change.
  const bool affordable = levels.canAfford(upgrade, game().score_Weapon);
  // A weapon that can't be bought stays silent, while the other upgrades sound either way.
  if (affordable || !isWeapon(upgrade)) Sound::PlayAudioByName("se_UI_Buttle_LVUP2");

  // Read before the level rises, since afterwards it would be the price of the following level.
  const std::optional<int> price = levels.nextPrice(upgrade);
  // At the top level nothing is spent or saved.
  if (!price) return;
  if (affordable) {
    ++levels[upgrade];
    game().score_Weapon -= *price;
    // Comes after the increment, so that the heroine already has the new level.
    if (upgrade == Upgrade::Hp) heroine().hplv_inithp();
  }
  levels.store(upgrade);
  SaveData::set(SaveKey::score_Weapon, game().score_Weapon);
  SaveData::Save();
}

void PanelLevelUp::openPage(LevelUp_STATUS page) {
  buttonOn().LvUpButtonNo();
  LvUpSure->object().show();
  LvUpSure->setLVStatus(page);
  // Counted from 1, so 0 can mean that no page was opened: the third page, index 2, is stored as
  // 3.
  OpLvUpButtonNum = static_cast<int>(page) + 1;
}

void PanelLevelUp::CloseLvUpSure() {
  LvUpSure->object().hide();
  buttonOn().LvUpButtonYes();
  // Takes the 1 off again to focus the button the page was opened from. The range check skips this
  // when no page was opened.
  if (OpLvUpButtonNum >= 1 && OpLvUpButtonNum <= kShopPageCount) buttonOn().focusUpgrade(OpLvUpButtonNum - 1);
  // Hands Cancel back to the shop, where the next press leaves it.
  setMenuLayer(UiStatus::LevelUp);
}

}  // namespace lark
