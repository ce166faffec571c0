/*
 * Tries out single traps and volleys in a stage without monsters: whom they hurt, what breaks
 * them, how they split, drop or carry the heroine, and whether they go away once out of view.
 * Tests on the fixture share one game among their cases, while the others build a new one for each
 * case, so that lost health, a changed weapon or counted shots do not reach the next. A trap that
 * is gone may have been destroyed or put back into the pool, so several checks accept a dead
 * reference as well as an inactive object.
 */
#include "monsters/trap.h"

#include "core/game.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "hero/test_flight.h"
#include "monsters/falling_pieces.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "stage/bg_unit.h"
#include "test_game.h"

namespace lark {
namespace {

constexpr Vec3 kInView{2, 1, -7};

struct Traps : testing::Test {
  Traps() {
    play.startEmptyStage(1);
    play.wait(5);
  }

  TestGame play;
};

TEST_F(Traps, AStoneSplitsOnceAndComesBackWhole) {
  const ObjectRef stone = spawnAt(loadTemplate("Trap/rolling_stone"), kInView);
  play.wait(0.2);
  EXPECT_LT(stone->position().x, kInView.x);
  Trap& trap = stone->get<Trap>();
  trap.FenLie = 3;
  trap.FenLieObject = loadTemplate("Trap/ice_chip");
  const std::size_t before = game().bgUnit->object().children().size();
  stone->get<Sprite>().setEnabled(false);  // As the blink of the last hit leaves it.
  trap.Die();
  // Two hits can arrive before the trap has gone. The second must add nothing, so the count below
  // grows by 3 and not by 6.
  trap.Die();
  EXPECT_EQ(game().bgUnit->object().children().size(), before + 3);

  // The pool has to give back the same stone, or the checks below would look at one that never
  // split.
  ASSERT_EQ(&spawn(loadTemplate("Trap/rolling_stone")), &*stone);
  EXPECT_FALSE(trap.death);
  EXPECT_TRUE(stone->get<Sprite>().enabled());
  // Dying must not leave it without its collider, or the next stone would roll through her.
  EXPECT_TRUE(stone->get<CapsuleCollider>().enabled());
}

TEST(Trap, HurtsAndBreaksAsItsKindDoes) {
  struct Case {
    std::string name;
    bool hurts, breaks;
  };
  for (const Case& c : {Case{"thorns", true, false}, Case{"cog", true, false}, Case{"log", true, true},
                        Case{"rolling_stone", true, true}, Case{"window", false, true}, Case{"cat_paw", true, true},
                        Case{"ice_block", true, true}, Case{"vine", true, true}}) {
    TestGame play;
    play.startEmptyStage(1);
    play.wait(5);
    game().bgUnit->SupInitBgStop = true;
    // Noted before the trap touches her, so both halves of the case use the same spot.
    const Vec3 her = heroine().object().position();
    const float health = heroine().HP;
    const ObjectRef touched = spawnAt(loadTemplate("Trap/" + c.name), her);
    play.wait(0.1);
    EXPECT_EQ(heroine().HP < health, c.hurts) << c.name;
    touched->destroy();

    // A second one is used for the shooting, because the touch may already have broken the first.
    const ObjectRef target = spawnAt(loadTemplate("Trap/" + c.name), her);
    play.hold("J");
    const auto isGone = [&] {
      if (!target || !target->isActive()) return true;
      // Brought back to 3 in front of her at each check. One that rolled or fell out of view would
      // go away by itself and pass for broken.
      target->setPosition(her + Vec3{3, 0, 0});
      return false;
    };
    // For thorns and the cog the wait has to run its full 12 s and give false.
    EXPECT_EQ(play.waitUntil(isGone, 12), c.breaks) << c.name;
  }
}

TEST_F(Traps, ACleaverChopsItsChiliAndStopsOnTheBoard) {
  const Object& piece = spawnAt(loadTemplate("Trap/cleaver"), Vec3{1, -1.4f, -7});
  const ObjectRef blade = piece.findBelow("blade"), chili = piece.findBelow("chili");
  play.wait(1.9);
  // After 1.9 s the blade still hangs at its full height. In the 1.5 s that follow it has to come
  // down by 2.5, from 1.5 to -1.
  EXPECT_NEAR(blade->position().y, 1.5f, 0.01f);
  play.wait(1.5);
  EXPECT_FALSE(chili);
  EXPECT_FALSE(blade->get<Trap_Caidao>().canmove);
  EXPECT_NEAR(blade->position().y, -1, 0.2f);
}

TEST_F(Traps, ANetCarriesHerDownToItsFloor) {
  spawnAt(loadTemplate("Trap/net"), heroine().object().position() + Vec3{0, 1, 0});
  play.wait(2);
  // The net was hung 1 above her, so she ends up here only if it catches her and takes her along.
  EXPECT_NEAR(heroine().object().position().y, -0.85f, 0.15f);
}

TEST(Trap, SheShootsHerWayOutOfANetWithAnyWeapon) {
  struct Case {
    const char* weapon;
    Grip trigger;
    int changes = 0;  // Presses of "change" that bring the main weapon to the slot.
  };
  for (const Case& c : {Case{"petals", kFire}, Case{"leaves", kFire, 1}, Case{"dew", kFire, 2}, Case{"melee", kSecond},
                        Case{"a picked-up weapon", kProp}}) {
    SCOPED_TRACE(c.weapon);
    TestFlight play;
    for (int i = 0; i < c.changes; ++i) play.tap(kChange);
    // Given in each case, though only the one that pulls kProp makes use of it.
    hud().Bullet03Num = Weapon::Bullet05;
    hud().Bullet_Prop_Number = 30;
    const Ref<Trap_Wangzi> net =
        spawnAt(loadTemplate("Trap/net"), TestFlight::position() + Vec3{0, 1, 0}).findBelow("net")->get<Trap_Wangzi>();
    play.wait(1);
    ASSERT_TRUE(net);
    // She must already hang at the net's own height, since shooting it from outside would prove
    // nothing.
    ASSERT_NEAR(TestFlight::position().y, net->object().position().y, 0.01f);
    play.holdFor(c.trigger, 3);
    // The message is put together only when the check fails, and then the net still exists, so
    // reading its HP does no harm.
    EXPECT_FALSE(net) << "HP left " << net->HP;
  }
}

TEST_F(Traps, EachGoesAwayOnceItHasLeftTheView) {
  for (const std::string name : {"thorns", "cog", "log", "chestnut", "hay_roll", "window", "cat_paw", "steam_pipe",
                                 "net", "kennel", "monster_pipe", "ambush", "nest", "ice_block", "vine", "wind_Up"}) {
    const ObjectRef trap = spawnAt(loadTemplate("Trap/" + name), kInView);
    play.wait(0.2);
    // Must still be there before it is moved, or a trap that vanished by itself at once would
    // pass.
    ASSERT_TRUE(trap) << name;
    trap->moveBy({-20, 0, 0});
    EXPECT_TRUE(play.waitUntil([&] { return !trap; }, 4)) << name;
  }
}

TEST(Volley, FiresAllItsShotsAndEnds) {
  struct Case {
    std::string name;
    int shots;
  };
  for (const Case& c :
       {Case{"fan", 5}, Case{"ring", 12}, Case{"spiral", 36}, Case{"burst", 4}, Case{"rain", 7}, Case{"wall", 11},
        Case{"feathers", 5}, Case{"markers", 5}, Case{"two_fans", 10}, Case{"trident", 3}, Case{"to_heroine", 1}}) {
    TestGame play;
    play.startEmptyStage(1);
    play.wait(5);
    const auto fired = [&] {
      // Goes by prefix, so the variants whose path begins with the same words count too.
      return std::ranges::count_if(play.events.all(EventKind::spawn),
                                   [](auto& path) { return path.starts_with("Shot/aimed"); });
    };
    // The second volley may be the first one reused, and it has to fire its full number again: 36
    // for the spiral in either life.
    for (int life = 0; life < 2; ++life) {
      game().bgUnit->SupInitBgStop = true;
      const auto before = fired();
      const ObjectRef volley = spawnAt(loadTemplate("Volley/" + c.name), kInView);
      EXPECT_TRUE(play.waitUntil([&] { return !volley || !volley->isActive(); }, 7)) << c.name;
      EXPECT_EQ(fired() - before, c.shots) << c.name;
    }
  }
}

}  // namespace
}  // namespace lark
