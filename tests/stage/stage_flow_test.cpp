#include "core/game.h"
#include "core/save_data.h"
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

int spawnsOf(TestGame& play, const std::string& path) {
  return std::ranges::count(play.events.all(EventKind::spawn), path);
}

void startUnharmed(TestGame& play, int stage, int tutorialDone = 1) {
  play.startStage(stage);
  game().FirstTeachNum = tutorialDone;
  heroine().protectFor(1000);
}

TEST(Timeline, WaitsForItsSuperMonsterAndSkipsAPieceThatIsGone) {
  TestGame play;
  startUnharmed(play, 1);
  director().timers[1].superMonster.left = 2;
  play.wait(3);
  ASSERT_TRUE(director().SupMonSave01);
  const ObjectRef meadow = director()[Slot::bg_Save01_1];
  const float heldAt = meadow->position().x;
  play.wait(3);
  EXPECT_EQ(meadow->position().x, heldAt);
  EXPECT_FALSE(director()[Slot::bg_Save01_2]);

  meadow->destroy();
  director().SupMonSave01->get<SupMonster>().obj->Die();
  play.wait(3);
  EXPECT_TRUE(director()[Slot::bg_Save01_2]);
}

TEST(Timeline, CountsAGatedTimerFromTheDeathOfItsBossAndNotWhileHeld) {
  TestGame play;
  startUnharmed(play, 3);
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
  EXPECT_NEAR(director().timers[2].steps[1].left, secondStep - 1, 0.1);
  EXPECT_TRUE(director()[Slot::bg_Save01_1]);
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
  play.wait(spawner.intervals[2].kinds[0].backup - 0.3);
  EXPECT_EQ(spawner.object().children().size(), 0u);
  play.wait(0.4);
  EXPECT_EQ(spawner.object().children().size(), 1u);
}

TEST(Formation, ReturnsOnlyTheMonstersThatAreStillItsOwn) {
  TestGame play;
  startUnharmed(play, 2);
  const ObjectRef source = (*game().groupUnit)[Formation::group1_01];
  Object& formation = spawn(source);
  play.wait(0.1);
  const Group_PoolIns::Member first = formation.get<Group_PoolIns>().members[0];
  despawn(first.spawned);
  const ObjectRef stranger = spawn(first.monster);
  ASSERT_EQ(stranger, first.spawned);

  despawn(formation);
  ASSERT_EQ(&spawn(source), &formation);
  play.wait(0.1);
  EXPECT_TRUE(stranger->isActive());
  EXPECT_EQ(stranger->parent(), nullptr);
  EXPECT_EQ(formation.get<Group_PoolIns>().members[1].point->children().size(), 1u);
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
  heroine().SkillPoint = 10;
  ASSERT_TRUE(play.waitUntil(tipIsUp, 1));
  EXPECT_TRUE(panel.T02start);
  play.press("Q");
  EXPECT_EQ(SaveData::get(SaveKey::FirstTeachNum), 1);

  game().INGAME_Level();
  play.wait(5);
  startUnharmed(play, 1, game().FirstTeachNum);
  heroine().SkillPoint = 10;
  EXPECT_FALSE(play.waitUntil(tipIsUp, 25));
  EXPECT_EQ(spawnsOf(play, "Monster/monster_maotuan_Teach"), 1);
}

}  // namespace
}  // namespace lark
