/*
 * Follows a stage over time: its timeline of scenery, the spawner, the formations and the tutorial
 * tips. The tests shorten countdowns or set boss flags directly, let the game run for a known
 * time, and look at the director's slots or the spawn events. Copies made while a stage loads are
 * logged as spawns as well, so tests that count take a baseline first. Several start a stage twice
 * in one game, because the state kept from the first time is what they are about.
 */
#include "core/game.h"
#include "core/save_data.h"
#include "core/stages.h"
#include "hero/panel_teach.h"
#include "hero/player.h"
#include "stage/bg_unit.h"
#include "stage/formation.h"
#include "stage/group_unit.h"
#include "stage/sup_monster.h"
#include "stage/unit_manager.h"
#include "test_game.h"

namespace lark {
namespace {

BGUnit& director() { return *game().bgUnit; }

// Counts exact matches since the log was last cleared, including copies made while the stage was
// loading.
int spawnsOf(TestGame& play, const std::string& path) {
  return std::ranges::count(play.events.all(EventKind::spawn), path);
}

// The tutorial mark is set once the stage has started. Protection for 1000 s outlasts the waits in
// these tests, so hits can't end a battle early.
void startUnharmed(TestGame& play, int stage, int tutorialDone = 1) {
  play.startStage(stage);
  game().FirstTeachNum = tutorialDone;
  heroine().protectFor(1000);
}

TEST(Timeline, WaitsForItsSuperMonsterAndSkipsAPieceThatIsGone) {
  TestGame play;
  startUnharmed(play, 1);
  // Brings the monster on after 2 s, so it is there when the test looks at 3 s.
  director().timers[1].superMonster.left = 2;
  play.wait(3);
  ASSERT_TRUE(director().SupMonSave01);
  const ObjectRef meadow = director()[Slot::bg_Save01_1];
  const float heldAt = meadow->position().x;
  play.wait(3);
  // While the monster lives the scenery stands still, and the next piece does not come.
  EXPECT_EQ(meadow->position().x, heldAt);
  EXPECT_FALSE(director()[Slot::bg_Save01_2]);

  // Now the timeline has an empty slot where the meadow was, and it still has to bring on the next
  // piece once the monster is dead.
  meadow->destroy();
  director().SupMonSave01->get<SupMonster>().obj->Die();
  play.wait(3);
  EXPECT_TRUE(director()[Slot::bg_Save01_2]);
}

TEST(Timeline, CountsAGatedTimerFromTheDeathOfItsBossAndNotWhileHeld) {
  TestGame play;
  startUnharmed(play, 3);
  // The 2 s are counted only when the boss is dead and the stage is free. The first 4 s and the 3
  // s of the hold add nothing, so the piece comes within 1 + 1.2 = 2.2 s of counted time.
  director().timers[3].steps[1].left = 2;
  play.wait(4);
  director().bossDeaths[BossFlag::boss1_1death] = true;
  play.wait(1);
  director().holdStage(true);
  play.wait(3);
  EXPECT_FALSE(director()[Slot::bg_Save01_2]);
  director().holdStage(false);
  play.wait(1.2);
  EXPECT_TRUE(director()[Slot::bg_Save01_2]);
}

TEST(Timeline, LeavesNothingBehindAndStartsAgainFromTheTop) {
  TestGame play;
  startUnharmed(play, 2);
  const float secondStep = director().timers[2].steps[1].left;
  play.wait(12);
  game().INGAME_Level();
  play.wait(10);
  for (const char* parent : {"BGUnit", "UnitManager", "GroupUnit"}) EXPECT_TRUE(play[parent].children().empty());

  startUnharmed(play, 2);
  play.wait(1);
  // Close to its full value less the one second just played, so leaving has put the countdown back
  // to its start.
  EXPECT_NEAR(director().timers[2].steps[1].left, secondStep - 1, 0.1);
  EXPECT_TRUE(director()[Slot::bg_Save01_1]);
}

TEST(Timeline, AHeldStageStopsOnlyTheStepsThatItsChapterPutsBehindTheHold) {
  struct Case {
    int stage;
    Slot early, late;  // Brought on by the second and the third timer.
    bool earlyComesWhileHeld, lateComesWhileHeld;
    // Set for a stage whose steps wait for the death of a boss, so that the hold is the only thing
    // left that can stop them.
    std::optional<BossFlag> opened;
  };
  const Case cases[] = {
      {9, Slot::bg_Save03_2, Slot::bg_Save03_3, false, true, BossFlag::boss3_2death},
      {17, Slot::bg_Save06_2, Slot::bg_Save06_3, true, false},
      {21, Slot::bg_Save07_2, Slot::bg_Save07_3, true, true},
      {22, Slot::bg_Save08_2, Slot::bg_Save08_3, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage);
    TestGame play;
    startUnharmed(play, c.stage);
    BGUnit::StageTimers& timers = director().timers[c.stage];
    // Gives the steps 1, 2, 3 and so on seconds. The second and third are therefore due within the
    // 5 s of the hold, unless the hold stops them.
    for (float second = 1; Countdown & timer : timers.steps) timer.left = second++;
    // Puts the super monster out of reach, since its arrival would hold the timeline as well.
    timers.superMonster.left = 1e9;
    if (c.opened) director().bossDeaths[*c.opened] = true;
    director().holdStage(true);
    play.wait(5);
    EXPECT_EQ(bool(director()[c.early]), c.earlyComesWhileHeld);
    EXPECT_EQ(bool(director()[c.late]), c.lateComesWhileHeld);
    director().holdStage(false);
    // Enough for a countdown of 3 s that did not move at all during the hold.
    play.wait(4);
    EXPECT_TRUE(director()[c.early] && director()[c.late]);
  }
}

TEST(UnitManager, WaitsItsDelayAndThenBringsEachKindAtItsOwnInterval) {
  TestGame play;
  play.startEmptyStage(3);
  heroine().protectFor(1000);
  UnitManager& spawner = *game().unitManager;
  UnitManager::StageIntervals& stage = spawner.intervals[3];
  stage.delay.backup = 10;
  stage.kinds[0].backup = 0;  // It has no template, so nothing brings it on.
  stage.kinds[1].backup = 3;
  stage.kinds[2].backup = 5;
  // The intervals are changed first and the spawner is set up again afterwards, so its waits start
  // from the new numbers.
  spawner.DeletPool();
  spawner.Init();
  spawner.Begin();
  spawner.Begin();  // Replaces the first: the stage is not spawned twice over.

  const char* const kinds[] = {"Monster/monster_maotuan", "Monster/monster_shangbanzumaotouying",
                               "Monster/monster_paochamaotouying"};
  std::array<int, 3> before{};
  // Setting up may already have logged copies of these monsters, so only the increase from here on
  // is compared.
  for (int i = 0; i < 3; ++i) before[i] = spawnsOf(play, kinds[i]);
  struct Moment {
    double second;
    std::array<int, 3> spawned;
  };
  // Owls every 3 s from 13 s; the tea owl at 15 s, at 16.2 s when it is called early, then every 5 s again.
  const Moment moments[] = {{9.9, {0, 0, 0}},  {13.2, {0, 1, 0}}, {15.2, {0, 1, 1}}, {16.7, {0, 2, 2}},
                            {21.0, {0, 3, 2}}, {21.4, {0, 3, 3}}, {26.8, {0, 5, 4}}};
  double now = 0;
  for (const Moment& moment : moments) {
    play.wait(moment.second - now);
    now = moment.second;
    // Comparing doubles exactly works here, because now was just assigned from the same literal in
    // the table.
    if (now == 15.2) {
      // Kinds are numbered from 1 here, so 3 means kinds[2], the tea owl. Kind 1 is called too and
      // must still bring nothing.
      spawner.setCountdown(1, 1);
      spawner.setCountdown(3, 1);
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(spawnsOf(play, kinds[i]) - before[i], moment.spawned[i]) << kinds[i] << " at " << now << " s";
    }
  }
}

TEST(UnitManager, GoesBackToItsIntervalEvenAfterItsWarmUpCopyIsDestroyed) {
  TestGame play;
  startUnharmed(play, 2);
  play.wait(1);
  UnitManager& spawner = *game().unitManager;
  spawner.setCountdown(1, 0.5f);
  play.wait(0.6);
  ASSERT_EQ(spawner.object().children().size(), 1u);
  spawner.DeletAllTest();
  // The monster came 0.5 s after the countdown was set, and 0.6 s have passed, so the next is due
  // in backup - 0.1 s. The count is taken 0.2 s before that moment and 0.2 s after it.
  play.wait(spawner.intervals[2].kinds[0].backup - 0.3);
  EXPECT_EQ(spawner.object().children().size(), 0u);
  play.wait(0.4);
  EXPECT_EQ(spawner.object().children().size(), 1u);
}

TEST(WarmUp, TheCopiesMadeUnderTheLoadingPanelMakeNoSoundAndTheFightsCopiesDo) {
  TestGame play;
  const auto croaks = [&] { return play.events.count(EventKind::sound, "se_monster_qingwa"); };
  startUnharmed(play, 7);  // The frogs' stage.
  play.wait(2);
  // Proves that copies were made, so the silence checked next is theirs.
  ASSERT_GT(spawnsOf(play, "Monster/monster_qingwa"), 0);
  EXPECT_EQ(croaks(), 0);

  spawnAt(loadTemplate("Monster/monster_qingwa"), {3, 0, kPlayDepth});
  play.frame();
  EXPECT_EQ(croaks(), 1);
}

TEST(GroupUnit, BringsEachFormationOfTheStageOnceAtItsSecond) {
  struct Case {
    int stage;
    std::vector<double> seconds;
  };
  const Case cases[] = {
      {1, {8, 11, 14, 17, 20, 23, 26, 29, 33, 38, 42, 46}},  // Without the lesson.
      {5, {5, 53, 55}},
      {16, {5}},  // The later chapters have one formation, not from the pool.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage);
    TestGame play;
    startUnharmed(play, c.stage);
    const auto formations = [&] {
      return std::ranges::count_if(play.events.all(EventKind::spawn),
                                   [](const std::string& path) { return path.starts_with("Group/"); });
    };
    // Formations logged while the stage was loading are subtracted from the counts that follow.
    const auto warmed = formations();
    double now = 0;
    for (std::size_t i = 0; i < c.seconds.size(); ++i) {
      // Looks 0.2 s before and after each second. The comparison adds 0 or 1: in stage 1 the count
      // has to be 0 at 7.8 s and 1 at 8.2 s.
      for (const double moment : {c.seconds[i] - 0.2, c.seconds[i] + 0.2}) {
        play.wait(moment - now);
        now = moment;
        EXPECT_EQ(formations() - warmed, i + (moment > c.seconds[i])) << "at " << moment << " s";
      }
    }
    // Ten seconds more would reveal a formation that came again or was not in the table.
    play.wait(10);
    EXPECT_EQ(formations() - warmed, std::ssize(c.seconds));
  }
}

TEST(Formation, ReturnsOnlyTheMonstersThatAreStillItsOwn) {
  TestGame play;
  startUnharmed(play, 2);
  const ObjectRef source = (*game().groupUnit)[Formation::group1_01];
  Object& formation = spawn(source);
  play.wait(0.1);
  const Group_PoolIns::Member first = formation.get<Group_PoolIns>().members[0];
  // The monster goes back to the pool and is spawned again for someone else. The formation's
  // record still points to the same object, which the assertion below confirms, although it is no
  // longer the formation's own.
  despawn(first.spawned);
  const ObjectRef stranger = spawn(first.monster);
  ASSERT_EQ(stranger, first.spawned);

  despawn(formation);
  // The formation itself is also reused, so this second life starts with whatever records the
  // first one left.
  ASSERT_EQ(&spawn(source), &formation);
  play.wait(0.1);
  EXPECT_TRUE(stranger->isActive());
  EXPECT_EQ(stranger->parent(), nullptr);
  // One child at an untouched member's point: its old monster was returned before a new one was
  // placed there.
  EXPECT_EQ(formation.get<Group_PoolIns>().members[1].point->children().size(), 1u);
}

TEST(Formation, ThePigsBalloonsTakeNewShapesUntilTheyFlyOffAndTheNextFlightBringsMore) {
  TestGame play;
  startUnharmed(play, 4);
  const ObjectRef source = (*game().groupUnit)[Formation::group2_01];
  const auto shapes = [&] {
    return std::ranges::count_if(play.events.all(EventKind::animator),
                                 [](const std::string& event) { return event.starts_with("bunch to"); });
  };
  // The second flight checks that what the first one changed does not keep the balloons from
  // changing shape and leaving again.
  for (int flight = 0; flight < 2; ++flight) {
    SCOPED_TRACE(flight);
    play.events.clear();
    spawnUnder(source, game().groupUnit->object());
    play.wait(7);
    EXPECT_GE(shapes(), 2);
    // Kept as a reference to this flight's bunch, so that the last check can tell whether this
    // very object is gone.
    const ObjectRef bunch = findObject("balloon_bunch");
    ASSERT_TRUE(bunch);
    play.wait(1);
    EXPECT_EQ(play.events.count(EventKind::animator, "bunch Dead"), 1);
    EXPECT_EQ(play.events.count(EventKind::animator, "bow Dead"), 1);
    play.wait(10);
    EXPECT_FALSE(bunch);
  }
}

TEST(Tutorial, ShowsItsThreeTipsOnTheFirstPlayOnly) {
  TestGame play;
  startUnharmed(play, 1, 0);
  const PanelTeach& panel = game().PanelTeach->get<PanelTeach>();
  const auto tipIsUp = [&] { return panel.object().isActive(); };

  ASSERT_TRUE(play.waitUntil(tipIsUp, 8));
  EXPECT_TRUE(panel.T01start);
  play.press("Return");
  ASSERT_TRUE(play.waitUntil(tipIsUp, 16));
  EXPECT_TRUE(panel.T03start);
  play.press("Return");
  // The tip for T02 waits for skill points, not for time, so it must be up within a second of
  // this. It is closed with Q, where the other two take Return.
  heroine().SkillPoint = 10;
  ASSERT_TRUE(play.waitUntil(tipIsUp, 1));
  EXPECT_TRUE(panel.T02start);
  play.press("Q");
  EXPECT_EQ(SaveData::get(SaveKey::FirstTeachNum), 1);

  game().INGAME_Level();
  play.wait(5);
  // Passes on the value the game itself has kept. The default of 1 would mark the lesson as done
  // and hide a tutorial that had not recorded its end.
  startUnharmed(play, 1, game().FirstTeachNum);
  heroine().SkillPoint = 10;
  EXPECT_FALSE(play.waitUntil(tipIsUp, 25));
  // The log covers both plays, so a single spawn means that the second brought no monster for the
  // lesson.
  EXPECT_EQ(spawnsOf(play, "Monster/monster_maotuan_Teach"), 1);
}

}  // namespace
}  // namespace lark
