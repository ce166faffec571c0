/*
 * Checks the weapon price row, a skill button's cooldown and the hiding cursor in a running game.
 * Where a layout may lack a widget, a copy of the life counter is put into the game's own array,
 * so that the code under test writes to something the test can read.
 */
#include "core/game.h"
#include "hero/player.h"
#include "platform/system/screen.h"
#include "platform/ui/label.h"
#include "test_game.h"

namespace lark {
namespace {

// A copy of the HUD's life counter, to stand in for a widget that the layout may not have.
Object& spareWidget() { return instantiate(game().LifeText->object()); }

TEST(Hud, ShowsTheMeleeWeaponsPriceInTheLastRowAndOffersItOnlyIfAffordable) {
  struct Case {
    int level, score;
    UILanguage language;
    const char* price;
    bool offered;
  };
  using enum UILanguage;
  TestGame play;
  const Ref<Label> price = game().weaponPriceTexts[3] = spareWidget().get<Label>();
  const ObjectRef button = game().weaponUpgradeButtons[2] = spareWidget();
  game().LoadLvUpNum = true;
  // A score equal to the price is enough: 5 buys at level 0 and 4 does not. At level 3 there is
  // nothing left to buy, so even 99 leaves the button hidden.
  for (const Case& c : {Case{0, 5, en_US, "5", true}, Case{0, 4, en_US, "5", false}, Case{2, 99, en_US, "12", true},
                        Case{3, 99, en_US, "max", false}, Case{3, 99, zh_CN, "满级", false}}) {
    heroine().levels[Upgrade::Melee] = c.level;
    game().score_Weapon = c.score;
    game().LanguageNum = c.language;
    game().UI_TEXT();
    EXPECT_EQ(price->text, c.price);
    EXPECT_EQ(button->isActiveSelf(), c.offered) << c.price;
  }
}

TEST(Hud, ASkillButtonIsAwayForTheCooldownOfItsLevel) {
  TestGame play;
  const ObjectRef button = game().skillButtons[1] = spareWidget();
  heroine().levels[Upgrade::Skill02time] = 2;
  game().Skill02BulletTouch();
  // 7.9 s and then 8.1 s enclose the eight-second cooldown of level 2.
  play.wait(7.9);
  EXPECT_FALSE(button->isActiveSelf());
  play.wait(0.2);
  EXPECT_TRUE(button->isActiveSelf());
}

TEST(Cursor, HidesAfterFourStillSecondsAndComesBackWithTheMouse) {
  TestGame play;
  play.wait(3.9);
  EXPECT_TRUE(screen().cursorVisible);
  play.wait(0.2);
  EXPECT_FALSE(screen().cursorVisible);
  play.clickAt({10, 10});
  play.wait(0.1);
  EXPECT_TRUE(screen().cursorVisible);
}

}  // namespace
}  // namespace lark
