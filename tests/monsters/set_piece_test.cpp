/*
 * Puts set pieces into an otherwise empty stage and checks what they do to it: bring monsters,
 * strike the heroine, hop, bar the way or fire. The fixture starts stage 1, lets 5 s go by and
 * then holds the stage through SupInitBgStop, which the gate test expects to find released. Pieces
 * are followed through an ObjectRef, which turns false when they are destroyed. What they call or
 * fire is counted from the spawn events by template path, as a difference where the same path can
 * turn up in several cases.
 */
#include "core/game.h"
#include "hero/player.h"
#include "monsters/bg_trap_unit.h"
#include "monsters/launcher.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "stage/bg_unit.h"
#include "stage/group_unit.h"
#include "test_game.h"

namespace lark {
namespace {

// Same height and depth, but the second lies off to the right, where a piece has not been seen
// yet.
constexpr Vec3 kInView{2, 1, -7}, kBeyondView{20, 1, -7};

struct SetPieces : testing::Test {
  SetPieces() {
    play.startEmptyStage(1);
    play.wait(5);
    game().bgUnit->SupInitBgStop = true;
  }

  Object& place(const std::string& path, Vec3 where) { return spawnAt(loadTemplate(path), where); }
  void layGround() {
    // Takes from a whole background just the parts tagged Dimian, which bodies can land on, and
    // leaves its scenery out.
    loadTemplate("BG/S_BG01_1").forTree([](Object& part) {
      if (part.tag == "Dimian") instantiate(part, game().bgUnit->object());
    });
  }
  int spawned(std::string_view path) const { return play.events.count(EventKind::spawn, path); }

  TestGame play;
};

TEST_F(SetPieces, ThoseThatBringMonstersWaitUntilTheyAreSeen) {
  struct Case {
    std::string piece, monster;
    int inFourSeconds;
  };
  for (const Case& c : {Case{"kennel", "feitiangou", 2}, Case{"monster_pipe", "mifeng", 2}, Case{"nest", "mifeng", 2},
                        Case{"ambush", "mifeng", 1}}) {
    const std::string monster = "Monster/monster_" + c.monster;
    // Three of the four pieces bring the same monster and the events add up over the test, so each
    // case counts from here.
    const int before = spawned(monster);
    const ObjectRef piece = place("Trap/" + c.piece, kBeyondView);
    play.wait(3);
    EXPECT_EQ(spawned(monster), before) << c.piece;
    // Only now does it come into view, so the four seconds below are counted from the first sight
    // of it.
    piece->setPosition(heroine().object().position() + Vec3{1.5f, 1, 0});
    play.wait(4);
    EXPECT_EQ(spawned(monster) - before, c.inFourSeconds) << c.piece;
    piece->destroy();
  }
}

TEST_F(SetPieces, AFormationTriggerCallsOneFormationFromBeyondTheViewAtItsOwnHeight) {
  const ObjectRef trigger = place("Trap/bee_swarm", kInView);
  play.wait(0.1);
  ASSERT_EQ(game().groupUnit->object().children().size(), 1u);
  const ObjectRef formation = game().groupUnit->object().children().front();
  EXPECT_NEAR(formation->position().y, kInView.y, 0.01f);
  const ObjectRef leader = formation->findBelow("point_1");
  // The formation has to start unseen, and its leader must then fly into view within 3 s.
  EXPECT_FALSE(isOnScreen(leader->position()));
  EXPECT_TRUE(play.waitUntil([&] { return isOnScreen(leader->position()); }, 3));
  EXPECT_TRUE(play.waitUntil([&] { return !trigger; }, 3));
  // Counted after the trigger has gone, so calling a second formation during its stay would show
  // as 2.
  EXPECT_EQ(spawned("Group/group1_04"), 1);
}

TEST_F(SetPieces, ARandomRowNeverHasTheSameTrapTwiceRunning) {
  // The choice is random, so one row without a repeat would prove little.
  for (int row = 0; row < 20; ++row) {
    Object& placer = place("Trap/random_row", kBeyondView);
    std::string last;
    for (const auto& point : placer.children()) {
      ASSERT_EQ(point->children().size(), 1u);
      // std::exchange gives the name of the trap before and stores this one in the same step, so
      // each trap is compared with the one just ahead of it in the row.
      EXPECT_NE(std::exchange(last, point->children().front()->name), point->children().front()->name);
    }
  }
}

TEST_F(SetPieces, TrapsThatStrikeWarnFirstAndThenHurt) {
  struct Case {
    std::string name;
    Vec2 fromHer;
    float warning;
  };
  // The offset puts the steam pipe 1 below her and the hanging one 1 above, each where its blow
  // can reach her.
  for (const Case& c : {Case{"cat_paw", {1.1f, 0}, 0.7f}, Case{"steam_pipe", {0, -1}, 2.1f},
                        Case{"steam_pipe_hanging", {0, 1}, 0.7f}}) {
    const float health = heroine().HP;
    const ObjectRef trap = place("Trap/" + c.name, heroine().object().position() + Vec3{c.fromHer, 0});
    play.wait(c.warning);
    EXPECT_EQ(heroine().HP, health) << c.name;
    // The blow has to fall within a second of the warning: for the cat's paw, between 0.7 and 1.7
    // s after it was placed.
    EXPECT_TRUE(play.waitUntil([&] { return heroine().HP != health; }, 1)) << c.name;
    trap->destroy();
    play.wait(6);
  }
}

TEST_F(SetPieces, AHayRollHopsLeftFromEachLanding) {
  layGround();
  const ObjectRef hay = place("Trap/hay_roll", {3, 0, -7});
  const Body& body = hay->get<Body>();
  // Rising, then falling, then rising again can only be two hops. The body is held by reference,
  // so each check reads its present velocity.
  ASSERT_TRUE(play.waitUntil([&] { return body.velocity.y > 4; }, 3));
  EXPECT_LT(body.velocity.x, -2);
  ASSERT_TRUE(play.waitUntil([&] { return body.velocity.y < 0; }, 3));
  EXPECT_TRUE(play.waitUntil([&] { return body.velocity.y > 4; }, 3));
}

TEST_F(SetPieces, KickedDishesFlyUpAndComeToRestAgain) {
  layGround();
  const ObjectRef dish = place("Trap/kicked_dishes", {2, -1, -7}).findBelow("dish_3");
  // Lets the dish settle first, since the height at rest is what its leap and its return are
  // measured against.
  play.wait(2);
  const float floor = dish->position().y;
  BG_TrapUnit::_BG_TrapUnit->StartJump();
  play.wait(0.4);
  EXPECT_GT(dish->position().y, floor + 1);
  play.wait(2.5);
  // A dish that flew off and was destroyed must fail here, before its position is read.
  ASSERT_TRUE(dish);
  EXPECT_NEAR(dish->position().y, floor, 0.1f);
}

TEST_F(SetPieces, AGateShotDownLetsTheStageGoOn) {
  const ObjectRef gate = place("Trap/vine_gate", heroine().object().position() + Vec3{3, 0, 0});
  play.hold("J");
  ASSERT_TRUE(play.waitUntil([&] { return !gate; }, 40));
  // The fixture set this to true, so finding it false shows that losing the gate released the
  // stage.
  EXPECT_FALSE(game().bgUnit->SupInitBgStop);
}

TEST_F(SetPieces, AnEmitterFiresOnceAndLeavesUnlessItIsAStream) {
  using enum SIDE_Launcher;
  struct Case {
    SIDE_Launcher mode;
    int shots;
    bool leaves;
  };
  for (const Case& c : {Case{Normol, 1, true}, Case{Random, 1, true}, Case{Random_yeya, 1, true},
                        Case{Normol_fireRate, 5, false}, Case{Loop, 5, false}}) {
    const ObjectRef emitter = place("Volley/to_heroine", kInView);
    Launcher& launcher = emitter->get<Launcher>();
    launcher.side_launcher = c.mode;
    launcher.B_SP_Random = -1;
    // Half a shot a second means one every 2 s. From a timer at 0 they fall at 2, 4, 6, 8 and 10
    // s, so 11 s hold five for the modes that go on firing.
    launcher.fireRate = 0.5f;
    launcher.fireTimer = 0;
    launcher.thefire = emitter;
    const int before = spawned("Shot/aimed");
    play.wait(11);
    EXPECT_EQ(spawned("Shot/aimed") - before, c.shots) << enumName(c.mode);
    // An emitter that leaves is switched off and still there to be asked, so this looks at
    // isActive and not at the reference.
    EXPECT_EQ(emitter->isActive(), !c.leaves) << enumName(c.mode);
    // A stream would otherwise go on firing into the counts of the cases after it.
    despawn(emitter);
  }
}

// Its rocket is the shot of a launcher that it carries, so that the rocket keeps to the way marked for it.
TEST_F(SetPieces, AFireworksRocketGoesUpItsMarkedWayAsTheSceneryCarriesItAlong) {
  constexpr float kScenerySpeed = 1.2f;
  const ObjectRef firework = place("Trap/firework", {2, -1.35f, kPlayDepth});
  const auto rocket = [&] {
    Object* found = nullptr;
    // Looks below the firework itself, so a rocket set loose in the scene would not be found.
    firework->forTree([&](Object& each) {
      if (each.templatePath() == "Shot/firework_rocket" && each.isActive()) found = &each;
    });
    return found;
  };
  const auto carry = [&] {
    firework->moveBy({-kScenerySpeed * frameTime(), 0, 0});
    play.frame();
  };
  for (double waited = 0; waited < 4 && !rocket(); waited += frameTime()) carry();
  ASSERT_TRUE(rocket());
  const ObjectRef flying = *rocket();
  const float launchedAt = firework->position().x;
  // At 60 frames a second, 25 frames carry the firework 1.2 * 25 / 60 = 0.5 to the left, enough
  // for the 0.4 asked for below.
  for (int frame = 0; frame < 25; ++frame) {
    carry();
    ASSERT_TRUE(flying);
    // The rocket has to share the sideways movement frame by frame, so that its own flight shows
    // in its height alone.
    EXPECT_NEAR(flying->position().x, firework->position().x, 0.01f);
  }
  EXPECT_LT(firework->position().x, launchedAt - 0.4f);
  EXPECT_GT(flying->position().y, firework->position().y + 1.5f);
}

TEST(FloatingShot, GoesAsFarAtAnyFrameRate) {
  const auto reach = [](int fps) {
    TestGame play({.fps = fps});
    play.startEmptyStage(1);
    play.wait(5);
    const ObjectRef shot = spawnAt(loadTemplate("Shot/floating"), Vec3{4, 1.5f, -7});
    play.wait(4);
    return shot->position().x;
  };
  // Frames ten times as long may shift the end point by 0.1 at most, which a shot that moved by
  // the frame and not by the time would miss.
  EXPECT_NEAR(reach(30), reach(300), 0.1f);
}

}  // namespace
}  // namespace lark
