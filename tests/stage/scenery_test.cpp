/*
 * Puts pieces of scenery and set pieces into a running stage, lets time pass, and checks where
 * they have gone, whether they hold the stage and what they bring on. Most tests place a template
 * under the director's object in an empty stage, while others start a real stage and set its
 * timers or boss flags to reach the moment they need. The times and distances in the tables are
 * worked out from speeds and clocks, so a change to either has to be followed here.
 */
#include "stage/scenery.h"

#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "platform/assets/templates.h"
#include "stage/backdrop.h"
#include "stage/bg_unit.h"
#include "stage/timeline.h"
#include "test_game.h"

namespace lark {
namespace {

BGUnit& director() { return *game().bgUnit; }
// Holding shows in two flags, one on the director and one on the boss unit, and this is true only
// if both are set.
bool isHeld() { return director().SupInitBgStop && game().bossUnit->SupInitBgStop; }

Object& putOnStage(std::string_view path, Vec2 place) {
  Object& piece = instantiate(loadTemplate(path), director().object());
  // The place is relative to the director's object, which becomes the parent of the piece.
  piece.setLocalPosition({place, 0});
  return piece;
}

TEST(BgRun, FollowsEachKindOfPathAndWaitsWhileTheStageIsHeld) {
  struct Case {
    const char* path;
    void (*choose)(BgRun&);
    Vec2 afterEightSeconds;
  };
  const Case cases[] = {
      {"up, across, still", [](BgRun& run) { run.IsBg1_2 = true; }, {6, 2}},
      {"up and back, then across for good", [](BgRun& run) { run.IsBg1_3_02 = true; }, {10, 2}},
      {"up and on, across, still", [](BgRun& run) { run.IsBg2_2_02 = true; }, {8, 2}},
      {"up, a slope, a gentler slope", [](BgRun& run) { run.IsBg5_2_01 = true; }, {12, 6.5}},
      {"segments, up to the first without a start",
       [](BgRun& run) {
         run.MoveNormal = true;
         run.segments = {{{0, {1, 0, 0}}, {3, {0, 1, 0}}, {0, {9, 9, 0}}, {5, {9, 9, 0}}}};
       },
       {3, 5}},
      {"on, back for its last 6 s, then still; its clock runs while held",
       [](BgRun& run) {
         run.stopTime = run.IsBg2_3 = true;
         run.Stoptime = 10;
         run.speed_y = 0;
       },
       {6, 0}},
      {"segments that stop for good after 6 s in which the stage was not held",
       [](BgRun& run) {
         run.MoveNormal = run.stopTime = true;
         run.Stoptime = 6;
         run.segments = {{{0, {1, 0, 0}}}};
       },
       {6, 0}},
  };
  TestGame play;
  play.startEmptyStage(4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Object& piece = putOnStage("BG/N_BG02_1", {0, 0});
    BgRun& run = piece.get<BgRun>();
    // Sets the common numbers whatever the template holds; choose comes afterwards and may replace
    // them. The first case rises 2 s at 1, then crosses 3 s at 2, and so ends at {6, 2}.
    run.speed = run.time2 = 2;
    run.speed_y = 1;
    run.time3 = 3;
    c.choose(run);
    // Four seconds free, four held and four free: 12 s pass, but the stage moves for only 8 of
    // them.
    for (const bool held : {false, true, false}) {
      director().holdStage(held);
      play.wait(4);
    }
    EXPECT_NEAR(piece.position().x, c.afterEightSeconds.x, 0.1);
    EXPECT_NEAR(piece.position().y, c.afterEightSeconds.y, 0.1);
    piece.destroy();
  }
}

TEST(BgRun, TheWayHomeSlowsToAStopAndTheFairsBalloonLiftsOffAfterItsTime) {
  TestGame play;
  play.startEmptyStage(15);
  Object& home = instantiate(loadTemplate("BG/N_BG05_3_6"), director().object());
  instantiate(loadTemplate("BG/N_BG02_1_Trap02"), director().object());
  const ObjectRef balloon = findObject("hot_air_balloon");
  ASSERT_TRUE(balloon);
  const float grounded = balloon->position().y;
  play.wait(1.2);
  EXPECT_NEAR(home.position().x, 0.54, 0.05);  // 0.6 s at 1.2 units a second, and 0.6 s at 0.9.
  EXPECT_EQ(balloon->position().y, grounded);
  play.wait(4);
  EXPECT_NEAR(home.position().x, 0, 0.02);
  EXPECT_TRUE(home.get<BgRun>().SupInitBgStop);
  // By now 1.2 + 4 = 5.2 s have passed. Lifting off at 4.5 s leaves 0.7 s at 0.5 units a second, a
  // rise of 0.35.
  EXPECT_NEAR(balloon->position().y, grounded + 0.5 * (5.2 - 4.5), 0.05);
}

TEST(BgRun, EachStageWhosePathItIsHasAPropThatFollowsIt) {
  struct Case {
    int stage;
    const char* prop;
    void (*bringOn)();                            // Brings on the piece that carries it.
    std::array<std::pair<double, Vec3>, 3> path;  // After so many seconds, how far it has gone on that piece.
  };
  const Case cases[] = {
      {3,
       "night_mist",
       [] { director().bossDeaths[BossFlag::boss1_1death] = true; },
       {{{2.5, {-1, 1, 0}}, {5, {-2, 2, 0}}, {9, {-2, 2, 0}}}}},  // Up and back, then it goes by with the wood.
      {5,
       "hoisted_sack",
       [] {},
       {{{3, {1.5, 1.5, -0.6}}, {7, {2, 3, -1.2}}, {10, {1, 3, -1.2}}}}},  // Up and nearer, along, then it hangs.
      {6,
       "tractor",
       [] {
         director().timers[6].steps[static_cast<int>(Timer::bg2)].left = 1000;  // No kennel holds the stage.
         director().timers[6].steps[static_cast<int>(Timer::bg3)].left = 0;
       },
       {{{25, {-40, 0, 0}}, {31, {-34, 0, 0}}, {37, {-34, 0, 0}}}}},  // On, back for 6 s, then it stands.
      {12,
       "boat",
       [] { director().timers[12].steps[static_cast<int>(Timer::bg6)].left = 0; },
       {{{8, {-24, 0, 0}}, {14, {-18, 0, 0}}, {20, {-18, 0, 0}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prop);
    TestGame play;
    play.startStage(c.stage);
    // Longer than the longest path, which takes 37 s, so she can't be beaten before it has been
    // followed.
    heroine().protectFor(1000);
    c.bringOn();
    ASSERT_TRUE(play.waitUntil([&] { return bool(findObject(c.prop)); }, 3));
    const ObjectRef prop = findObject(c.prop);
    // Measured on the piece that carries it, so the movement of that piece itself does not count.
    const Vec3 from = prop->localPosition();
    double waited = 0;
    for (const auto& [seconds, gone] : c.path) {
      // The table counts seconds from the moment the prop was found, so only the difference to the
      // previous row is waited.
      play.wait(seconds - waited);
      waited = seconds;
      ASSERT_TRUE(prop);
      for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(prop->localPosition()[axis] - from[axis], gone[axis], 0.15);
    }
  }
}

TEST(BgStop, AKennelHoldsTheStageForAWhileOnceItIsInView) {
  TestGame play({.invulnerable = true});
  play.startEmptyStage(6);
  Object& kennel = putOnStage("Trap/pack_kennel", {9, -1});
  play.wait(10);
  // Ten seconds out of view neither start the hold nor use up its time. Once moved to x = 1, the
  // kennel still holds after 8 s and has let go by 10 s.
  EXPECT_FALSE(isHeld());
  kennel.moveBy({-8, 0, 0});
  play.wait(8);
  EXPECT_TRUE(isHeld());
  play.wait(2);
  EXPECT_FALSE(isHeld());
}

TEST(BgStop, ABrambleGateHoldsTheStageUntilSheShootsItDown) {
  TestGame play({.invulnerable = true});
  play.startEmptyStage(10);
  putOnStage("Trap/bramble_gate", {1.5, 0});
  // She has not been told to fire yet, so a stage still held after 15 s shows that the gate does
  // not give way with time.
  play.wait(15);
  EXPECT_TRUE(isHeld());
  play.hold("J");
  play.wait(25);
  // isHeld() would also be false with one flag still set, so both are tested here.
  EXPECT_FALSE(director().SupInitBgStop || game().bossUnit->SupInitBgStop);
}

TEST(BeCareful, TheCautionSignIsUpAsEachDangerousSetPieceComes) {
  struct Case {
    const char* carrier;
    const char* setPiece;
  };
  const Case cases[] = {
      {"BG/N_BG02_2_Trap04", "Trap/cleaver"},       {"BG/N_BG03_3_Trap01", "Trap/net"},
      {"BG/S_BG04_1_Trap01", "Trap/rolling_stone"}, {"BG/N_BG05_1_Trap01", "Trap/bamboo_spear"},
      {"BG/N_BG06_1_Trap03", "Trap/steam_pipe"},    {"BG/N_BG07_2_Trap01", "Trap/young_bonefish"},
      {"BG/N_BG08_2_Trap01", "Trap/cleaver"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.carrier);
    TestGame play({.invulnerable = true});
    play.startEmptyStage(5);
    putOnStage(c.carrier, {0, 0});
    // Stops in the frame in which the set piece is first seen to have come, so the sign has to be
    // up already at that moment.
    ASSERT_TRUE(play.waitUntil([&] { return play.events.count(EventKind::spawn, c.setPiece) > 0; }, 30));
    EXPECT_TRUE(hud().BeCareful->isActive());
  }
}

TEST(ObjOnOff_DL, ARowForOneDifficultyComesOnThatOneAlone) {
  struct Case {
    const char* carrier;
    const char* what;
    int onEasy, onNormal, onHard;
    double seconds;  // By when all have come.
  };
  // Covers rows for one difficulty at both ends: Hard gets a fourth cleaver or spear, and Easy
  // alone gets the HP prop.
  const Case cases[] = {
      {"BG/N_BG02_2_Trap04", "Trap/cleaver", 3, 3, 4, 28},
      {"BG/N_BG05_1_Trap02", "Trap/bamboo_spear", 3, 3, 4, 12},
      {"BG/N_BG03_2_Trap04", "Porp/prop_HP", 1, 0, 0, 13},
      {"BG/N_BG08_3_Trap04", "Porp/prop_HP", 1, 0, 0, 9},
  };
  for (const Case& c : cases) {
    for (const auto& [difficulty, expected] :
         {std::pair{Difficulty::Easy, c.onEasy}, {Difficulty::Normal, c.onNormal}, {Difficulty::Hard, c.onHard}}) {
      SCOPED_TRACE(testing::Message() << c.carrier << " on " << static_cast<int>(difficulty));
      // A new game for each difficulty, because the spawns are counted from the start of its event
      // log.
      TestGame play({.invulnerable = true});
      play.startEmptyStage(5, difficulty);
      putOnStage(c.carrier, {0, 0});
      play.wait(c.seconds);
      EXPECT_EQ(play.events.count(EventKind::spawn, c.what), expected);
    }
  }
}

TEST(SetPiece, LeavesNoMonsterInTheMenusWhenSheQuits) {
  for (const char* path : {"Trap/balloon_pipe", "Trap/frog_ambush"}) {
    SCOPED_TRACE(path);
    TestGame play({.invulnerable = true});
    play.startEmptyStage(7);
    putOnStage("BG/N_BG02_1", {0, 0});  // Ground for the frog.
    putOnStage(path, {-0.5, -1.4});
    play.wait(1.6);
    game().INGAME_Level();
    // Gives a monster that was still on its way when she quit time to turn up in the menu.
    play.wait(1.2);
    EXPECT_FALSE(findObject("monster_zhutouqiqiu"));
    EXPECT_FALSE(findObject("monster_qingwa"));
  }
}

TEST(Backdrop, TheRiverFloodsAfterTheBigFishAndEbbsForTheDuckKing) {
  TestGame play({.invulnerable = true});
  play.startStage(9);
  play.wait(2);
  director().bossDeaths[BossFlag::boss3_2death] = true;
  const Backdrop& river = director()[Slot::bg_Save03_1]->get<Backdrop>();
  // Lets the step at index 3 run out, with a second to spare, before the river is looked at.
  play.wait(director().timers[9].steps[3].left + 1);
  // The king's timer is set directly, not waited for. With 9 s left the scene is 2, with 7 s it is
  // 1 and with 1 s it is 3, so the changes fall between those values.
  for (const auto& [secondsToTheKing, scene] : {std::pair{9, 2}, {7, 1}, {1, 3}}) {
    (*game().bossUnit)[BossTimer::Level3_3__Boss03fireTimer].left = secondsToTheKing;
    play.wait(0.5);
    EXPECT_EQ(river.shown, scene) << secondsToTheKing << " s before he comes";
  }
}

}  // namespace
}  // namespace lark
