/*
 * Holds a trigger in a simulated flight for a set time and counts the spawn events of the shot's
 * template, so that weapons are judged by what enters the scene and not by their own counters.
 * Each test first builds a TestFlight and then writes levels, attributes, ammunition or score
 * straight into heroine(), hud() and game(). The events pile up for as long as a flight lasts, so
 * a test that measures twice in one flight has to clear them or look at another template.
 */
#include "hero/element.h"
#include "hero/in_game.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "test_flight.h"

namespace lark {
namespace {

// isAboutPerSecond reckons with this length, so a count fits its bounds only if the trigger was
// held this long or the count was scaled down to it.
constexpr double kBurstSeconds = 4;

int spawned(const TestFlight& play, ObjectRef shot) {
  return play.events.count(EventKind::spawn, shot->templatePath());
}

// A shot waits for the next frame, so the rate is a little under the one asked for.
auto isAboutPerSecond(double rate) {
  // At 4 a second over 4 s this admits 13.92 to 17, so 14 to 17 whole shots. The extra one leaves
  // room for a shot at the very start of the hold.
  return testing::AllOf(testing::Ge(rate * kBurstSeconds * 0.87), testing::Le(rate * kBurstSeconds + 1));
}

TEST(Weapons, EachMainKindFiresAtTheRateOfItsLevel) {
  // Rows go by slotOf(weapon), columns by level from 0 to 3.
  constexpr double kRates[3][4] = {{4, 5, 6, 7}, {3, 4, 5, 6}, {3.5, 4.5, 5.5, 6.5}};
  for (const InputDevice device : kKeyboardAndController) {
    TestFlight play(device);
    for (int level = 0; level < 4; ++level) {
      for (const Weapon weapon : kMainWeapons) {
        heroine().levels[upgradeOf(weapon)] = level;
        heroine().requestWeaponRefresh(weapon);
        // The flight goes on through every level, so without this earlier bursts would be counted
        // again wherever levels share a template.
        play.events.clear();
        play.holdFor(kFire, kBurstSeconds);
        play.wait(1);
        const int slot = slotOf(weapon);
        EXPECT_THAT(spawned(play, heroine().mainShots[slot].byAttribute[0].plain),
                    isAboutPerSecond(kRates[slot][level]))
            << "kind " << static_cast<int>(weapon) << ", level " << level;
        // The loop relies on kMainWeapons being in the order in which this key changes them, and
        // on the first being in hand again when the next level begins.
        play.tap(kChange);
      }
    }
  }
}

TEST(Weapons, AnAttributeAndTheSuperEachChooseTheirOwnShot) {
  TestFlight play;
  heroine().levels[Upgrade::Bullet01] = 2;
  heroine().mainWeapon(Weapon::Bullet01).attribute = 3;
  heroine().requestWeaponRefresh();
  const Player::Shot& shot = heroine().mainShots[0].byAttribute[3];
  play.holdFor(kFire, kBurstSeconds);
  // The table above gives slot 0 a rate of 6 at level 2, so 5.5 belongs to the attribute's shot.
  EXPECT_THAT(spawned(play, shot.plain), isAboutPerSecond(5.5));

  heroine().SkillPoint = 10;
  play.press("Q");
  play.holdFor(kFire, 1);
  // One second does not fit isAboutPerSecond, so here it is enough that the super fires at all,
  // and its rate is read from the template.
  EXPECT_GT(spawned(play, shot.super), 0);
  EXPECT_EQ(shot.super->get<Element>().fireRate, 7.5);
}

TEST(Weapons, MeleeIsReadyFromTheFirstPressAndUsesAllFiveSwings) {
  for (const InputDevice device : kKeyboardAndController) {
    TestFlight play(device);
    play.holdFor(kSecond, kBurstSeconds * 3);
    play.wait(1);
    int swings = 0;
    for (const ObjectRef& swing : heroine().meleeShots) {
      EXPECT_GT(spawned(play, swing), 0) << swing->name;
      swings += spawned(play, swing);
    }
    // Twelve seconds were held, three bursts' worth. At 4 a second that is about 48 swings, or 16
    // after the division, as for one burst.
    EXPECT_THAT(swings / 3.0, isAboutPerSecond(4));
  }
}

TEST(Weapons, APropWeaponFiresWhileItsAmmunitionLasts) {
  for (const InputDevice device : kKeyboardAndController) {
    TestFlight play(device);
    for (const Weapon weapon : kPropWeapons) {
      hud().Bullet03Num = weapon;
      hud().Bullet_Prop_Number = 2;
      play.holdFor(kProp, kBurstSeconds);
      // With both rounds gone, one more press must not bring a third shot.
      play.tap(kProp);
      // Nothing clears the events between weapons, so an exact 2 also needs each of them to have a
      // shot template of its own.
      EXPECT_EQ(spawned(play, heroine().propShots[slotOf(weapon)].plain), 2) << static_cast<int>(weapon);
    }
  }
}

TEST(Weapons, TheBoomerangIsThrownFromItsEmitterOnceARound) {
  for (const auto& [super, thrown] : {std::pair{false, "Weapon/boomerang_one"}, {true, "Weapon/boomerang_sup_one"}}) {
    TestFlight play;
    if (super) {
      heroine().SkillPoint = 10;
      play.press("Q");
      play.wait(1);
    }
    hud().Bullet03Num = Weapon::Bullet07;
    hud().Bullet_Prop_Number = 3;
    play.holdFor(kProp, 2);
    // Three rounds and two seconds of holding must give three throws, one for each round.
    EXPECT_EQ(play.events.count(EventKind::spawn, thrown), 3) << thrown;
  }
}

TEST(Weapons, HerOwnHeldFireRepeatsTheLastSelectionUntilSheDies) {
  TestFlight play;
  const ObjectRef shot = heroine().mainShots[1].byAttribute[0].plain;
  heroine().select(Weapon::Bullet02);
  heroine().Fire2_0n();
  play.wait(kBurstSeconds);
  heroine().Die();
  // Had she gone on firing after her death, these 1.9 s would add about 5 shots to the 12 and
  // break the upper bound of 13.
  play.wait(1.9);
  EXPECT_THAT(spawned(play, shot), isAboutPerSecond(3));
}

TEST(Weapons, ALevelIsBoughtOnlyWithEnoughScoreAndUpToTheTop) {
  struct Case {
    Weapon weapon;
    int score, level, change;
  };
  TestFlight play;
  for (const Case& c :
       {Case{Weapon::Bullet02, 4, 1, 2}, Case{Weapon::Bullet01, 99, 3, 93}, Case{Weapon::Melee, 13, 2, 0}}) {
    game().score_Weapon = c.score;
    // Five presses are more than can succeed. Bullet01 stops at level 3 with 6 of its 99 points
    // spent, Melee spends its 13 to the last point, and Bullet02 is left with 2 that do not pay
    // for another level.
    for (int press = 0; press < 5; ++press) heroine().buyLevel(c.weapon);
    EXPECT_EQ(heroine().levels[upgradeOf(c.weapon)], c.level);
    EXPECT_EQ(game().score_Weapon, c.change);
  }
}

TEST(Weapons, TheHudShowsTheLevelAndExperienceOfTheOneInHand) {
  TestFlight play;
  heroine().levels[Upgrade::Bullet02] = 2;
  heroine().mainWeapon(Weapon::Bullet02).experience = 1;
  heroine().levels[Upgrade::Bullet04] = 3;
  play.tap(kChange);
  EXPECT_EQ(hud().mainLevelText()->text, "2");
  EXPECT_EQ(hud().mainExperienceBar()->fillAmount(), 0.25);
  play.tap(kChange);
  EXPECT_EQ(hud().mainLevelText()->text, "3");
  // At level 3, the last column of the rate table, the bar is hidden and not just shown empty or
  // full.
  EXPECT_FALSE(hud().mainExperienceBar()->object().isActiveSelf());
}

}  // namespace
}  // namespace lark
