/*
 * Plays short battles on an empty stage, putting items near the heroine and checking what they
 * grant, how they move and when they vanish. The plain functions near the top each read one number
 * from the game, the heroine or the HUD, so the tables of cases can name a measure as a function
 * pointer. What she has gained builds up for as long as one Battle lives, so rows that share a
 * battle depend on their order, and cases that need a fresh start make their own.
 */
#include <utility>

#include "core/game.h"
#include "core/lifetimes.h"
#include "core/stages.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "platform/render/camera.h"
#include "test_game.h"

namespace lark {
namespace {

struct Battle : TestGame {
  Battle() {
    startEmptyStage(1, Difficulty::Normal);
    wait(kStartSeconds);
  }

  ObjectRef drop(std::string_view path, Vec3 fromHer) {
    return spawnAt(loadTemplate(path), heroine().object().position() + fromHer);
  }

  // It drifts into the reach of its probe, well clear of her own body.
  void collect(std::string_view path) {
    const ObjectRef item = drop(path, {1.2f, 0.7f, 0});
    // The reference turns false once the item is destroyed, and that is what counts as collected.
    // An item that was merely deactivated would run out the 4 seconds and fail.
    EXPECT_TRUE(waitUntil([&] { return !item; }, 4)) << path;
  }

  static constexpr double kStartSeconds = 4;
};

// A template, so that each upgrade yields its own function without arguments, fit for `int
// (*measure)()`.
template <Upgrade upgrade>
int levelOf() {
  return heroine().levels[upgrade];
}

int score() { return game().score_Weapon; }
int hp() { return static_cast<int>(heroine().HP); }
int attribute() { return heroine().mainWeapon(Weapon::Bullet01).attribute; }
int propWeapon() { return static_cast<int>(hud().Bullet03Num); }
int rounds() { return hud().Bullet_Prop_Number; }

TEST(PickUps, EachFliesToHerAndGrantsItsEffect) {
  struct Case {
    const char* name;
    int (*measure)();
    int expected;
  };
  // The rows run in one battle and each expected value includes the rows before it. The scores go
  // 1, 1 + 2 = 3, 3 + 5 = 8. HP goes from the 1 set below to 2, stays there, and reaches 3 only
  // with InitHP.
  const Case cases[] = {
      {"score_1", score, 1},
      {"score_2", score, 3},
      {"score_5", score, 8},
      {"HP", hp, 2},
      {"HP", hp, 2},  // No more than her most.
      {"InitHP", hp, 3},
      {"InitHP", levelOf<Upgrade::Hp>, 2},
      {"InitSP", levelOf<Upgrade::Sp>, 1},
      {"A_a1", attribute, 1},
      {"A_a2", attribute, 2},
      {"A_a3", attribute, 3},
      {"A_a4", attribute, 4},
      {"Skill01", levelOf<Upgrade::Skill01>, 1},
      {"Skill02", levelOf<Upgrade::Skill02>, 1},
      {"Skill03", levelOf<Upgrade::Skill03>, 1},
      {"Skill04", levelOf<Upgrade::Skill04>, 1},
      {"Zhuaji", levelOf<Upgrade::Melee>, 1},
      {"Bullet05", rounds, 20},
      {"Bullet05", rounds, 40},  // More of the same.
      {"Bullet08", propWeapon, 8},
      {"Bullet08", rounds, 10},  // What was left of the other kind has gone with it.
  };
  Battle play;
  heroine().HP = 1;
  for (const Case& c : cases) {
    play.collect(std::string("Porp/prop_") + c.name);
    EXPECT_EQ(c.measure(), c.expected) << c.name;
  }
}

TEST(PickUps, ExperienceRaisesTheWeaponInHandAndCountsTowardItsNextLevel) {
  Battle play;
  for (const int level : {1, 2, 2, 3, 3}) {
    play.collect("Porp/prop_Bullet_A_a");
    EXPECT_EQ(levelOf<Upgrade::Bullet01>(), level);
  }
  play.press("L");
  // The second weapon starts from 0 whatever the first has reached, and climbs on its second,
  // fourth and seventh pickup.
  for (const int level : {0, 1, 1, 2, 2, 2, 3}) {
    play.collect("Porp/prop_Bullet_A_a");
    EXPECT_EQ(levelOf<Upgrade::Bullet02>(), level);
  }
  EXPECT_EQ(levelOf<Upgrade::Bullet04>(), 0);
}

TEST(PickUps, OneThatShowsEachInTurnGrantsTheOneShownWhenSheTouchesIt) {
  struct Case {
    const char* path;
    int secondsShown;
    int (*measure)();
    int expected;
  };
  const Case cases[] = {
      {"Porp/prop_BulletRandom", 0, propWeapon, 5}, {"Porp/prop_BulletRandom", 2, propWeapon, 7},
      {"Porp/prop_BulletRandom", 4, propWeapon, 9}, {"Porp/prop_BulletRandom", 5, propWeapon, 5},
      {"Porp/prop_A_a", 1, attribute, 2},           {"Porp/prop_A_a", 3, attribute, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.path << " after " << c.secondsShown << " s");
    Battle play;
    const ObjectRef item = play.drop(c.path, {3, 1.5f, 0});
    item->get<Movebullet>().Xspeed = 0;
    // The extra half second puts the touch in the middle of a one-second showing, away from the
    // moment of change. Numbers 5 to 9 take turns, so after 5 s the first is back.
    play.wait(c.secondsShown + 0.5);
    item->setPosition(heroine().object().position());
    EXPECT_TRUE(play.waitUntil([&] { return !item; }, 0.5));
    EXPECT_EQ(c.measure(), c.expected);
  }
}

TEST(PickUps, APropWeaponsIconFliesUpToItsSlotAndGoes) {
  Battle play;
  play.collect("Porp/prop_Bullet07");
  const ObjectRef icon = findObject("prop_weapon_7");
  ASSERT_TRUE(icon);
  // Icon and slot are seen through different cameras, so their distance means something only in
  // screen coordinates.
  const auto screenDistance = [&] {
    const Vec2 slot(uiCamera().worldToScreen(play["Bullet03_pos"].position()));
    return glm::distance(Vec2(mainCamera().worldToScreen(icon->position())), slot);
  };
  const float atFirst = screenDistance();
  play.wait(0.4);
  EXPECT_NEAR(screenDistance(), atFirst, 1);
  play.wait(2.2);
  EXPECT_LT(screenDistance(), 5);
  play.wait(1.5);
  EXPECT_FALSE(icon);
}

TEST(PickUps, ASkippingGemGoesToAndFroAcrossTheScreenUntilItTires) {
  Battle play;
  const ObjectRef gem = play.drop("Porp/prop_score_skipping", {2, 1.3f, 0});
  int turns = 0;
  float was = gem->position().x, lastStep = 0;
  for (int look = 0; look < 100; ++look) {
    play.wait(0.1);
    // `std::exchange` stores the new x and hands back the old one, which makes this the distance
    // moved since the last look.
    const float step = gem->position().x - std::exchange(was, gem->position().x);
    // The product is negative only when the direction has flipped. `lastStep` starts at 0, so the
    // first look cannot count as a turn.
    if (step * lastStep < 0) ++turns;
    lastStep = step;
  }
  EXPECT_GE(turns, 2);
  EXPECT_TRUE(isOnScreen(gem->position()));
  play.wait(2.5);
  EXPECT_FALSE(gem->isActive());
}

TEST(PickUps, OneThatSheMissesDriftsAway) {
  Battle play;
  const ObjectRef coin = play.drop("Porp/prop_score_1", {1, 1.4f, 0});
  EXPECT_TRUE(play.waitUntil([&] { return !coin->isActive(); }, 7));
  EXPECT_EQ(score(), 0);
}

TEST(PickUps, OneMadeBeyondTheEdgeStaysUntilItHasCrossedTheScreen) {
  Battle play;
  // Viewport x = 1 is the right edge of the screen, so the coin starts 0.7 units outside it.
  const float beyond = mainCamera().viewportToWorld({1, 0.5f, 3}).x + 0.7f;
  const ObjectRef coin = spawnAt(loadTemplate("Porp/prop_score_1"), Vec3{beyond, 1.4f, kPlayDepth});
  play.wait(3);
  EXPECT_TRUE(coin->isActive() && isOnScreen(coin->position()));
  EXPECT_TRUE(play.waitUntil([&] { return !coin->isActive(); }, 12));
}

}  // namespace
}  // namespace lark
