/*
 * Flies the heroine into hazards in a headless game and checks what a contact takes from her: HP,
 * a life, or the progress of a weapon. A test sets her HP or weapons, places or brushes things
 * against her, and then reads her state, the HUD and the recorded events. The waits between the
 * checks pin down how long the blink, the respawn delay and the shield last. The death tests go on
 * through respawn, game over, continue and quitting to the menus.
 */
#include "hero/in_game.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite.h"
#include "test_flight.h"

namespace lark {
namespace {

constexpr const char* kThorn = "layer: hazard, tag: ATKCollider_1HP";
constexpr const char* kPit = "layer: killZone, tag: dead";

bool isDrawn() { return heroine().figure->get<Sprite>().enabled(); }
bool hasShield() { return heroine().object().findBelow("heroine_shield"); }

TEST(Damage, EachKindOfContactCostsItsHp) {
  struct Case {
    const char* thing;
    float cost;
  };
  TestFlight play;
  // The cost depends on layer, tag and components together. The tag ATKCollider alone costs 0 and
  // an enemy with a body and an animator costs 1, but both on one object cost 2.
  for (const Case& c : {
           Case{kThorn, 1},
           Case{"layer: enemy, tag: Parts", 1},
           Case{"layer: enemy, Animator: {}, Body: {kinematic: true}, Enemy: {enabled: false}", 1},
           Case{"layer: enemy, Enemy_boss: {enabled: false}", 1},
           Case{"layer: enemy, tag: ATKCollider", 0},
           Case{"layer: enemy, tag: ATKCollider, Animator: {}, Body: {kinematic: true}, Enemy: {enabled: false}", 2},
           Case{"layer: trap, Trap: {enabled: false, attacktype: Trap_Normal, Power: 3}", 3},
           Case{"layer: trap, Trap: {enabled: false, attacktype: Trap_NoMove, Power: 3}", 0},
           Case{"layer: enemyShot, Element_Monster: {side: ENEMY, Power: 2}", 2},
           Case{"layer: enemyShot, Element_Monster: {side: TRAPBULLET, Power: 4}", 4},
           Case{"layer: flame, Element_Monster: {side: Meiqihuo, Power: 2}", 0},
       }) {
    heroine().HP = 9;
    play.brush(c.thing);
    EXPECT_EQ(9 - heroine().HP, c.cost) << c.thing;
    // Outlasts the second in which a hit spares her, or the next contact would cost nothing.
    play.wait(1.1);
  }
}

TEST(Damage, AHitMakesHerBlinkAndSparesHerForASecond) {
  TestFlight play;
  heroine().HP = 9;
  play.place(kThorn, {1, 0}).setLocalScale(Vec3{3});
  // Twin of the thorn above, so two contacts begin together and must still count as one hit.
  play.place(kThorn, {1, 0}).setLocalScale(Vec3{3});
  play.push(kRight);
  ASSERT_TRUE(play.waitUntil([] { return heroine().HP < 9; }, 1));
  play.push(kRight, false);
  EXPECT_FALSE(isDrawn());
  EXPECT_EQ(heroine().ani->state(), "Hit_fly");
  EXPECT_EQ(game().UiHit->children().size(), 1);

  play.wait(0.95);
  EXPECT_EQ(heroine().HP, 8);
  EXPECT_TRUE(isDrawn());
  EXPECT_THAT(game().UiHit->children(), testing::IsEmpty());
  // Now 1.1 s after the hit she is struck again, and again both thorns together cost 1 HP.
  play.wait(0.15);
  EXPECT_EQ(heroine().HP, 7);
}

TEST(Death, TakesOneLifeHoweverManyRulesAContactMatches) {
  for (const char* thing :
       {"layer: enemy, tag: ATKCollider, Animator: {}, Body: {kinematic: true}, Enemy: {enabled: false}",
        "layer: enemy, tag: dead, Enemy_boss: {enabled: false}"}) {
    TestFlight play;
    heroine().HP = 1;
    play.brush(thing);
    EXPECT_EQ(heroine().Life, 2) << thing;
    EXPECT_EQ(play.events.count(EventKind::sound, "se_taavoo_dead"), 1) << thing;
  }
}

TEST(Death, CostsOnlyTheWeaponInHandItsProgressAndNothingOnEasy) {
  for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal}) {
    HeadlessOptions options;
    options.difficulty = static_cast<int>(difficulty);
    TestFlight play(InputDevice::Keyboard, options);
    for (const Weapon weapon : kMainWeapons) {
      heroine().levels[upgradeOf(weapon)] = 2;
      heroine().mainWeapon(weapon) = {3, 1};
    }
    // Puts Bullet02 in hand, which makes it the one weapon that a death on Normal resets to 0.
    play.tap(kChange);
    play.brush(kPit);

    for (const Weapon weapon : kMainWeapons) {
      const bool lost = difficulty != Difficulty::Easy && weapon == Weapon::Bullet02;
      EXPECT_EQ(heroine().levels[upgradeOf(weapon)], lost ? 0 : 2);
      EXPECT_EQ(heroine().mainWeapon(weapon).attribute, lost ? 0 : 3);
      EXPECT_EQ(heroine().mainWeapon(weapon).experience, lost ? 0 : 1);
    }
  }
}

TEST(Death, LeadsThroughShieldedRespawnsToGameOverAndTheContinue) {
  for (const InputDevice device : kKeyboardAndController) {
    TestFlight play(device);
    const Vec3 start = play.position();
    play.place(kThorn, {1.5, 0}).setLocalScale(Vec3{3});
    const auto flyToHerDeath = [&] {
      // At 3 units a second this takes her 1.5 units on, as far as the thorn was placed, where she
      // stays and is hit until she dies.
      play.holdFor(kRight, 0.5);
      return play.waitUntil([] { return heroine().death; }, 6);
    };

    for (const int livesLeft : {2, 1}) {
      ASSERT_TRUE(flyToHerDeath());
      EXPECT_EQ(heroine().Life, livesLeft);
      const Vec3 fell = play.position();
      play.tap(kPause);
      play.tap(kPause);
      play.holdFor(kUp, 1.5);
      EXPECT_EQ(play.position(), fell);

      ASSERT_TRUE(play.waitUntil([] { return !heroine().death; }, 0.6));
      EXPECT_EQ(play.position(), start);
      EXPECT_EQ(heroine().HP, heroine().initHP);
      play.wait(2.8);
      // The shield still turns away the pit about 2.8 s after the respawn and is gone half a
      // second later.
      play.brush(kPit);
      EXPECT_TRUE(hasShield() && !heroine().death);
      EXPECT_EQ(heroine().ani->state(), "Idle");
      play.wait(0.5);
      EXPECT_FALSE(hasShield());
    }

    ASSERT_TRUE(flyToHerDeath());
    play.wait(3);
    EXPECT_TRUE(game().PanelGameOver->isActive() && heroine().death);
    play.tap(kRight);
    play.tap(kOk);
    play.wait(0.5);
    EXPECT_FALSE(game().PanelGameOver->isActive());
    EXPECT_EQ(heroine().Life, 2);
    EXPECT_TRUE(hasShield());
    // 0.2 s at 3 units a second is 0.6, enough to pass the 0.5 below only if she has control
    // again.
    play.holdFor(kUp, 0.2);
    EXPECT_GT(play.position().y, start.y + 0.5);
  }
}

TEST(Death, QuittingBeforeTheRespawnLeavesTheKeysToTheMenus) {
  TestFlight play;
  play.brush(kPit);
  game().INGAME_Level();
  // Longer than the respawn delay of about two seconds, so a respawn left pending would have given
  // her the keys by now.
  play.wait(5);
  EXPECT_FALSE(heroine().IsMove);
  play.takeOff();
  EXPECT_TRUE(heroine().isInControl());
  EXPECT_NE(heroine().ani->state(), "Dead");
}

}  // namespace
}  // namespace lark
