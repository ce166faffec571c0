/*
 * Buys, previews and equips in the shop, then follows the results into the save, the level select
 * and a battle. Each fixture enters the shop from a save with a given purse, and the purses are
 * chosen to sit exactly at or just below a price. A ware is opened from its button, bought on its
 * page and counted as a level of the heroine, and the number of its prices is its top level.
 */
#include "core/game.h"
#include "core/save_data.h"
#include "frontend/interface_status.h"
#include "frontend/panel_level_up.h"
#include "hero/element.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "level_select_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/focus.h"
#include "scratch_folder.h"

namespace lark {
namespace {

struct Shop : LevelSelect {
  explicit Shop(std::map<std::string, double> stored, HeadlessOptions options = {}) : LevelSelect(stored, options) {
    choose("Level_To_LevelUp");
  }
};

TEST(Shop, SellsEachWareUpToItsTopLevelAndKeepsItOverARestart) {
  struct Case {
    std::string ware;
    Upgrade upgrade;
    // The price of each next level in order, so their count is also the top level.
    std::vector<int> prices;
  };
  const Case cases[] = {
      {"hp", Upgrade::Hp, {10, 10, 10, 10}},     {"sp", Upgrade::Sp, {10, 10, 10, 10}},
      {"lark", Upgrade::Skill01, {3, 4, 5, 6}},  {"whirl", Upgrade::Skill02, {3, 4, 5, 6}},
      {"bloom", Upgrade::Skill03, {3, 4, 5, 6}}, {"pets", Upgrade::Skill04, {3, 4, 5, 6}},
      {"petals", Upgrade::Bullet01, {1, 2, 3}},  {"leaves", Upgrade::Bullet02, {2, 3, 4}},
      {"dew", Upgrade::Bullet04, {2, 4, 5}},     {"melee", Upgrade::Melee, {5, 8, 12}},
  };
  const ScratchFolder folder;
  const HeadlessOptions saved{.saveFile = folder / "save.json"};
  {
    // The prices add up to 40 each for hp and sp, 18 for each of the four skills, then 6, 9, 11
    // and 25, which makes 203.
    Shop play({{"SAVE_score_Weapon", 203}}, saved);  // Exactly enough.
    for (const Case& c : cases) {
      SCOPED_TRACE(c.ware);
      play.choose("ware_" + c.ware);
      // The level counts on across the prices: before the first purchase it is 0, and after the
      // last it equals the number of prices.
      for (int level = 0; const int price : c.prices) {
        EXPECT_EQ(play.text("ware_" + c.ware + "/price/amount"), std::to_string(price));
        const int before = game().score_Weapon;
        play.choose("page_" + c.ware + "/buy");
        EXPECT_EQ(game().score_Weapon, before - price);
        EXPECT_EQ(heroine().levels[c.upgrade], ++level);
      }
      EXPECT_EQ(play.text("page_" + c.ware + "/price/amount"), "max");
      EXPECT_FALSE(play["page_" + c.ware + "/buy"].isActive());
      play.choose("LvUpSure/close");
    }
  }
  // A new launch with no values given, so the levels and the empty purse can only come from the
  // file.
  LevelSelect play({}, saved);
  EXPECT_EQ(game().score_Weapon, 0);
  play.startFirstStage();
  for (const Case& c : cases) EXPECT_EQ(heroine().levels[c.upgrade], std::ssize(c.prices)) << c.ware;
  // Four levels on top of the 2 she starts with.
  EXPECT_EQ(heroine().HP, 6);
}

TEST(Shop, MarksAndSellsOnlyWhatThePlayerCanAfford) {
  // Two points pay for the first level of dew, which costs 2, but not for lark, which costs 3.
  Shop play({{"SAVE_score_Weapon", 2}});
  EXPECT_TRUE(play["ware_dew/marker"].isActive());
  EXPECT_FALSE(play["ware_lark/marker"].isActive());
  EXPECT_TRUE(game().Tips_level->isActiveSelf());

  // Calls the purchase directly, so the refusal is shown to lie in the purchase itself and not in
  // its button.
  game().panellevelup->buy(Upgrade::Skill01);
  EXPECT_EQ(heroine().levels[Upgrade::Skill01], 0);
  EXPECT_EQ(game().score_Weapon, 2);

  game().panellevelup->buy(Upgrade::Bullet04);
  play.choose("LevelUp_Back");
  // The hint in the level select goes out once nothing is affordable any more.
  EXPECT_FALSE(game().Tips_level->isActiveSelf());
  EXPECT_EQ(play.text("PanelLevel/purse/score"), "0");
}

// The buy button can always be pressed: short of the price, it buys nothing, and only the upgrades of her own
// strength sound.
TEST(Shop, ABuyShortOfThePriceChangesNothingAndSoundsOnlyForHerStrength) {
  struct Case {
    std::string ware;
    Upgrade upgrade;
    int sounds;
  };
  // One point is less than each of the six first prices below. Petals would cost just 1 and so
  // cannot be used here.
  Shop play({{"SAVE_score_Weapon", 1}});
  for (const Case& c :
       {Case{"hp", Upgrade::Hp, 1}, Case{"sp", Upgrade::Sp, 1}, Case{"lark", Upgrade::Skill01, 1},
        Case{"pets", Upgrade::Skill04, 1}, Case{"leaves", Upgrade::Bullet02, 0}, Case{"melee", Upgrade::Melee, 0}}) {
    SCOPED_TRACE(c.ware);
    play.choose("ware_" + c.ware);
    // Opening the page may sound too, so the events are cleared to count the buy button alone.
    play.events.clear();
    play.choose("page_" + c.ware + "/buy");
    EXPECT_EQ(play.events.count(EventKind::sound, "se_UI_Buttle_LVUP2"), c.sounds);
    EXPECT_EQ(play.events.count(EventKind::sound, "se_UI_refuse"), 0);
    EXPECT_EQ(heroine().levels[c.upgrade], 0);
    EXPECT_EQ(game().score_Weapon, 1);
    play.choose("LvUpSure/close");
  }
}

TEST(Shop, PreviewsTheNextLevel) {
  struct Case {
    std::string ware, row, now, next;
  };
  // One level of hp shows 3 now and 4 next. Two levels of sp show 20 and 25.
  Shop play({{"SAVE_HpLevel", 1}, {"SAVE_SpLevel", 2}, {"SAVE_Skill04_level", 1}, {"SAVE_BulletLevel03", 1}});
  for (const Case& c :
       {Case{"hp", "first", "3", "4"}, Case{"sp", "levels", "2", "3"}, Case{"sp", "first", "20", "25"},
        Case{"pets", "third", "lv.1", "lv.2"}, Case{"pets", "second", "–", "–"}, Case{"melee", "second", "5.5", "7"}}) {
    play.choose("ware_" + c.ware);
    // The label named value holds the next level, and now holds the present one. A dash stands in
    // a row that has no number at either level.
    EXPECT_EQ(play.text("page_" + c.ware + "/" + c.row + "/now"), c.now) << c.ware;
    EXPECT_EQ(play.text("page_" + c.ware + "/" + c.row + "/value"), c.next) << c.ware;
    play.press("Escape");
  }
}

TEST(Shop, WhatSheCarriesAndWhatAPagePromisedHoldInTheNextBattle) {
  Shop play({{"SAVE_score_Weapon", 2}});
  play.choose("ware_dew");
  // Read before buying, because after the purchase the page promises the level after that.
  const std::string power = play.text("page_dew/first/value"), rate = play.text("page_dew/second/value");
  for (const char* button :
       {"page_dew/buy", "LvUpSure/close", "slot_main", "choose_dew", "slot_skill_2", "choose_pets"}) {
    play.choose(button);
  }
  EXPECT_TRUE(play["ware_dew/carried"].isActive());
  EXPECT_FALSE(play["ware_petals/carried"].isActive());
  // The save keeps what each slot carries, so the first weapon slot now names the dew and the
  // second skill slot the pets.
  EXPECT_EQ(SaveData::get<Weapon>(SaveKey::Bullet01Num), Weapon::Bullet04);
  EXPECT_EQ(SaveData::get<Skill>(SaveKey::Skill02Num), Skill::Skill04);

  play.choose("LevelUp_To_Level");
  play.startFirstStage();
  play.hold("J");
  play.wait(0.5);
  EXPECT_EQ(hud().Skill02Num, Skill::Skill04);
  // The bullet's numbers are turned into text the way the page shows them, so promise and battle
  // must agree to the last digit.
  EXPECT_EQ(shortestText(heroine().bulletTemplate->get<Element>().Power), power);
  EXPECT_EQ(shortestText(heroine().bulletTemplate->get<Element>().fireRate), rate);
}

TEST(Shop, SellsAgainWhatHasFallenFromItsTopLevel) {
  // Petals start at their top level 3, and the purse holds just the price of the third level.
  Shop play({{"SAVE_BulletLevel01", 3}, {"SAVE_score_Weapon", 3}});
  play.choose("ware_petals");
  play.press("Escape");
  // The page was last seen sold out, without its buy button. Opening it again must bring the
  // button back.
  heroine().levels[Upgrade::Bullet01] = 2;
  play.choose("ware_petals");
  play.choose("page_petals/buy");
  EXPECT_EQ(heroine().levels[Upgrade::Bullet01], 3);
}

TEST(Shop, WorksByKeysAloneAndByControllerAloneAndOneCancelClosesOneLayer) {
  struct Device {
    const char *up, *left, *right, *ok, *cancel;
    // Both functions take the name of a control, so the same steps run once with keys and once
    // with the controller.
    void (LevelSelect::*press)(std::string_view);
  };
  for (const Device& device : {Device{"Up", "Left", "Right", "Return", "Escape", &LevelSelect::press},
                               Device{"dpup", "dpleft", "dpright", "a", "b", &LevelSelect::pressButton}}) {
    Shop play({{"SAVE_score_Weapon", 3}});
    const auto press = [&](std::initializer_list<const char*> controls) {
      for (const char* control : controls) {
        (play.*device.press)(control);
        play.wait(0.3);
      }
    };
    // Goes up to the pets, opens their page, buys for the 3 points and cancels. The shop stays
    // open with the focus back on the ware.
    press({device.up, device.ok, device.ok, device.cancel});
    EXPECT_EQ(heroine().levels[Upgrade::Skill04], 1);
    EXPECT_EQ(menuLayer(), UiStatus::LevelUp);
    EXPECT_EQ(&focus().selected()->object(), &play["ware_pets"]);

    // Starts the next steps from a known button, whatever the focus was before.
    play["LevelUp_To_Level"].get<Button>().select();
    // Opens a slot's chooser and cancels it, which must also remove the cover behind it.
    press({device.left, device.ok, device.cancel});
    EXPECT_FALSE(play["Zhezhao"].isActive());
    // Opens the first skill slot and picks the skill to the right of the one in focus.
    press({device.left, device.left, device.ok, device.right, device.ok});
    EXPECT_EQ(hud().Skill01Num, Skill::Skill03);
    EXPECT_TRUE(game().PanelLevelUp->isActive());
    press({device.cancel});
    EXPECT_TRUE(game().PanelLevel->isActive());
  }
}

}  // namespace
}  // namespace lark
