/*
 * Flies shots through the real scene and checks their course, their lifetime, what launchers fire
 * and what a reused shot remembers. EmptySky turns the heroine's colliders off so that she neither
 * stops shots nor is hurt by them, and its `fire` puts a template into the sky. Ends are seen in
 * two ways, by watching one object or by looking for strays among the scene's roots, while
 * launchers and splitting are counted from recorded spawn events. Several tests go round twice,
 * because a shot taken from the pool must behave like a new one.
 */
#include "core/game.h"
#include "hero/element.h"
#include "hero/element_monster.h"
#include "hero/player.h"
#include "platform/assets/asset_library.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "test_game.h"

namespace lark {
namespace {

// The real scene with nothing going on in it, and a heroine whom nothing touches.
struct EmptySky : TestGame {
  EmptySky() {
    frame();
    setCollidersEnabled(heroine().object(), false);
  }

  Object& fire(const std::string& path, Vec2 from) { return spawnAt(loadTemplate(path), Vec3{from, -7}); }

  // Whatever has been spawned and is still about.
  static std::vector<std::string> strays(std::string_view prefix) {
    std::vector<std::string> found;
    // Only root objects are looked at, so a shot that hangs under a parent is not counted by
    // itself.
    for (const Object* root : Scene::current().roots()) {
      if (root->templatePath().starts_with(prefix)) found.push_back(root->templatePath());
    }
    return found;
  }
};

TEST(ShotFlight, EveryTemplateEndsByItselfInBothOfTwoLives) {
  EmptySky sky;
  // Apart, so that hers do not shoot the others down.
  for (const auto& [prefix, x] : {std::pair{"Weapon/", -2.f}, std::pair{"Shot/", 2.f}}) {
    for (int life = 1; life <= 2; ++life) {
      for (const std::string& path : sharedAssets()->paths(prefix)) sky.fire(path, {x, 0});
      sky.frame();
      // Guards the check that follows: without it, a prefix that matched nothing would pass as a
      // sky that had emptied.
      EXPECT_THAT(sky.strays(prefix), testing::SizeIs(testing::Gt(15)));
      sky.wait(11);
      EXPECT_THAT(sky.strays(prefix), testing::IsEmpty()) << "life " << life;
    }
  }
}

struct Flight {
  std::vector<SIDE> sides;
  // At 4 units a second, 0.2 s makes 0.8 units.
  float x, y;  // After 0.2 s, from the middle of the screen at 4 units a second.
  float end;
};

void expectFlight(EmptySky& sky, Object& flying, const Flight& expected) {
  const ObjectRef shot = flying;
  const double launch = sky.seconds();
  sky.wait(0.2);
  EXPECT_NEAR(shot->position().x, expected.x, 0.1);
  EXPECT_NEAR(shot->position().y, expected.y, 0.1);
  // A shot may end by being destroyed or by being deactivated, so the reference is tested before
  // it is followed.
  EXPECT_TRUE(sky.waitUntil([&] { return !shot || !shot->isActive(); }, 8));
  // Timed from the launch, so the 0.2 s already waited is part of `end`.
  EXPECT_NEAR(sky.seconds() - launch, expected.end, 0.08);
}

// At the 4 units a second used here, that is about 3.1 units from the middle.
constexpr float kToEdge = 0.78f;  // Seconds to the side of the screen.

TEST(ShotFlight, EachOfHerKindsKeepsItsCourseAndItsTime) {
  using enum SIDE;
  const Flight flights[] = {
      {{NONE}, 0, 0, 3},
      {{PLAYER, PLAYER01_2, PLAYER01_3, PLAYER01_4, PLAYER02_2, PLAYER02_3, PLAYER02_4}, 0.8f, 0, kToEdge},
      {{PLAYER05, PLAYER06, Nodead}, 0.8f, 0, kToEdge},
      {{PLAYER02}, 0.8f, 0, kToEdge + 2},
      {{PLAYERSKILL01}, 0.8f, 0, kToEdge + 0.1f},
      {{PLAYER03}, 0.8f, 0, 0.2f},
      {{PLAYER07, PLAYER07_SUP}, 0.8f, 0, 4},
  };
  EmptySky sky;
  sky["shot_stop"].hide();
  for (const Flight& flight : flights) {
    for (SIDE side : flight.sides) {
      SCOPED_TRACE(enumName(side));
      Object& object = sky.fire("Weapon/petal", {0, 0});
      // Every run starts from the same template and overwrites the same fields, so only `side` can
      // account for a difference in course or time.
      auto& shot = object.get<Element>();
      shot.side = side;
      shot.speed = 4;
      shot.OutCamDead = true;
      expectFlight(sky, object, flight);
    }
  }
}

TEST(ShotFlight, EachEnemyKindKeepsItsCourseAndItsTime) {
  using enum SIDE;
  // Enemy shots head left, hence the negative x. ENEMY_V falls straight down instead, and
  // BULLERMONSTER moves on both axes.
  const Flight flights[] = {
      {{NONE, ENEMY, BOSS, ENEMY_DeadDivision}, -0.8f, 0, kToEdge + 0.2f},
      {{ENEMY_V}, 0, -0.8f, 1.45f},
      {{BULLERMONSTER}, -0.6f, 0.8f, 1.45f},
  };
  EmptySky sky;
  for (const Flight& flight : flights) {
    for (SIDE side : flight.sides) {
      SCOPED_TRACE(enumName(side));
      Object& object = sky.fire("Shot/straight", {0, 0});
      object.get<Element_Monster>().side = side;
      object.get<Element_Monster>().speed = 4;
      expectFlight(sky, object, flight);
    }
  }
}

TEST(ShotFlight, AimedAndHomingShotsReachTheHeroine) {
  EmptySky sky;
  const Vec3 target = heroine().object().position();
  const auto reaches = [&](const Object& shot) {
    // Her colliders are off, so nothing marks a hit, and coming within 0.05 of her position stands
    // for one.
    return sky.waitUntil([&] { return glm::distance(shot.position(), target) < 0.05f; }, 4);
  };
  for (float y : {1.f, -1.f}) {  // The second time round they are reused.
    Object& carrier = sky.fire("Shot/aimed", {2, y});
    // The carrier is turned so that its -x axis points at her. The homing shot below gets no such
    // turn and has to find her unaided.
    carrier.setRotation(shortestTurn({-1, 0, 0}, target - carrier.position()));
    EXPECT_TRUE(reaches(*carrier.findBelow("shot")));
    EXPECT_TRUE(reaches(sky.fire("Shot/homing", {2, y})));
    sky.wait(7);
  }
}

TEST(ShotFlight, AFloatingShotDriftsLeftRisingThenSinkingOrTheOtherWayAbout) {
  EmptySky sky;
  // `rise` is the expected direction of the first leg. Multiplying y by it lets the same
  // inequalities serve both draws: a ring that sinks to y = -1.2 gives -1.2 * -1 = 1.2, which
  // passes as more than 1.
  for (const auto& [draw, rise] : {std::pair{9.f, 1.f}, {0.f, -1.f}}) {
    SCOPED_TRACE(draw);
    Object& ring = sky.fire("Shot/floating", {2, 0});
    ring.get<Element_Monster>().FloatplayNum = draw;
    sky.wait(3);
    const Vec3 turning = ring.position();
    EXPECT_GT(turning.y * rise, 1);
    sky.wait(4);
    EXPECT_LT((ring.position().y - turning.y) * rise, -0.5);
    EXPECT_LT(ring.position().x, turning.x - 2);
    despawn(ring);
  }
}

TEST(ShotFlight, LaunchersFireTheirPatterns) {
  struct Case {
    const char *launcher, *shot;
    int count;
  };
  EmptySky sky;
  for (const Case& c :
       {Case{"Weapon/leaf", "Weapon/leaf_one", 3}, Case{"Weapon/fan", "Weapon/prop_bud", 3},
        Case{"Weapon/fan_sup", "Weapon/prop_bud", 5}, Case{"Weapon/hail_ring", "Weapon/hail_ring_one", 8},
        Case{"Weapon/turret", "Weapon/petal_03", 11}, Case{"Weapon/turret_sup", "Weapon/prop_bud", 4},
        Case{"Weapon/butterfly", "Weapon/butterfly_one", 1}}) {
    // Several launchers fire the same `Weapon/prop_bud`, so spawns from the one before must not
    // stay in the count.
    sky.events.clear();
    sky.fire(c.launcher, {-2, 0});
    sky.wait(4);
    EXPECT_EQ(sky.events.count(EventKind::spawn, c.shot), c.count) << c.launcher;
  }
}

TEST(EnemyShot, SplitsAtItsThirdHitInEveryLife) {
  EmptySky sky;
  for (int life = 1; life <= 2; ++life) {
    sky.events.clear();
    const Object& pod = sky.fire("Shot/splitting", {2, 0});
    for (int hit = 1; hit <= 3; ++hit) {
      EXPECT_TRUE(pod.isActive()) << "life " << life << ", hit " << hit;
      sky.fire("Weapon/petal", pod.position());
      sky.wait(0.1);
    }
    EXPECT_FALSE(pod.isActive());
    EXPECT_EQ(sky.events.count(EventKind::spawn, "Shot/shard"), 4);
    // Leaves the shards time to go before the second life begins.
    sky.wait(4);
  }
}

TEST(EnemyShot, ComesBackFromThePoolAsGoodAsNew) {
  EmptySky sky;
  Object& grub = sky.fire("Shot/grub", {0, 0});
  const auto& shot = grub.get<Element_Monster>();
  sky.fire("Weapon/petal", {0, 0});
  sky.wait(0.1);
  ASSERT_TRUE(shot.isdead);
  // Called by hand, since her colliders are off and the physics would never report this touch.
  grub.get<Element_Monster>().onTriggerEnter(heroine().object().get<CapsuleCollider>());
  sky.wait(0.7);
  // The same address proves that the pool handed back the used object. A new one would pass the
  // checks below without showing that anything had been reset.
  ASSERT_EQ(&sky.fire("Shot/grub", {0, 0}), &grub);
  EXPECT_FALSE(shot.isdead);
  EXPECT_EQ(shot.speed, -1);
  EXPECT_TRUE(grub.get<CapsuleCollider>().enabled());

  Object& ring = sky.fire("Shot/floating", {2, 0});
  const auto& floating = ring.get<Element_Monster>();
  ASSERT_TRUE(sky.waitUntil([&] { return floating.isfloating2; }, 4));
  // Sent back in the middle of its second phase, so that a leftover `isfloating2` would show in
  // the next life.
  despawn(ring);
  ASSERT_EQ(&sky.fire("Shot/floating", {2, 0}), &ring);
  EXPECT_TRUE(floating.isfloating && !floating.isfloating2);
}

TEST(EnemyShot, GivesUpItsSkillPointsOnlyToMelee) {
  EmptySky sky;
  const Object& prize = sky.fire("Shot/straight_sp", {0, 0});
  const Object& petal = sky.fire("Weapon/petal", {0, 0});
  sky.wait(0.1);
  // An ordinary shot and the prize overlap here and both survive, which leaves the prize for the
  // swing below.
  EXPECT_TRUE(prize.isActive() && petal.isActive());

  sky.fire("Weapon/swing_1", prize.position());
  sky.wait(0.05);
  EXPECT_FALSE(prize.isActive());
  EXPECT_EQ(sky.events.count(EventKind::spawn, game().EffectUiSkillpoint2->templatePath()), 1);
}

}  // namespace
}  // namespace lark
