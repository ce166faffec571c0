/*
 * Checks the visits that a rival pays to a story stage: when he comes, how long he stays and what
 * killing him changes. The helper starts the stage, sets his open and beaten levels and waits on
 * the scheduler, and the tests follow the enemy it returns.
 */
#include "battlefield.h"
#include "bosses/brain/boss_unit.h"
#include "core/save_data.h"
#include "monsters/enemy.h"

namespace lark {
namespace {

struct RivalVisit : testing::Test {
  // Starts a story stage with that level of his open, and gives him if he comes.
  Ref<Enemy> awaitHim(int level, int lastBeaten) {
    play.startEmptyStage(2);
    game().LokiLV = level;
    game().LokiDeadLV = lastBeaten;
    BossUnit& scheduler = *game().bossUnit;
    scheduler.setEnabled(true);
    // Waiting for twice the backup delay plus one makes an empty result mean that he is not
    // coming, not that he is late.
    if (!play.waitUntil([&] { return scheduler.EH_IsIn; }, 2 * scheduler.visitDelay.backup + 1)) return {};
    play.wait(2);
    return scheduler.EnemyHeroSave01->get<Enemy>();
  }

  TestGame play{{.invulnerable = true}};
};

TEST_F(RivalVisit, HeComesFightsAndFliesOffOnceAStage) {
  const Ref<Enemy> rival = awaitHim(1, 0);
  ASSERT_TRUE(rival);
  EXPECT_TRUE(rival->onScreen());
  // This wait must time out and the next must succeed, so he leaves the view between 29 and 33
  // after the helper returns.
  EXPECT_FALSE(play.waitUntil([&] { return !rival->onScreen(); }, 29));
  EXPECT_GT(play.events.count(EventKind::spawn, "Volley/loki_darts"), 0);

  // Whether he still exists is asked first, so a vanished rival is never dereferenced.
  ASSERT_TRUE(play.waitUntil([&] { return !rival || !rival->onScreen(); }, 4));
  EXPECT_TRUE(rival) << "he is out of view before he vanishes";
  // Long enough to show that he is removed and that no second visit follows: the spawn count stays
  // at 1.
  play.wait(40);
  EXPECT_FALSE(rival);
  EXPECT_EQ(play.events.count(EventKind::spawn, "Monster/monster_loki"), 1);
  EXPECT_EQ(game().LokiDeadLV, 0);
}

TEST_F(RivalVisit, HeStaysAwayUnlessALevelOfHisIsOpenAndUnbeaten) {
  // At 0 no level of his is open; at 2 and 2 the open one is already beaten.
  EXPECT_FALSE(awaitHim(0, 0));
  EXPECT_FALSE(awaitHim(2, 2));
}

TEST_F(RivalVisit, KilledHeOpensHisNextLevelWinsNoStageAndNeverComesBackFromThePool) {
  const Ref<Enemy> first = awaitHim(1, 0);
  ASSERT_TRUE(first);
  const float firstHp = first->HP;
  shoot(play, first->object(), 1000);
  play.wait(2.1);
  EXPECT_FALSE(first);
  EXPECT_EQ(SaveData::get(SaveKey::LokiLVSave), 2);
  play.wait(35);  // Past the moment at which he would have been called off.
  EXPECT_EQ(game().status, Game::GAME_STATUS::InGame);

  const Ref<Enemy> second = awaitHim(2, 1);
  ASSERT_TRUE(second);
  // More HP than on his first visit shows that he is set up for level 2 and is not the first rival
  // brought back as he was.
  EXPECT_GT(second->HP, firstHp);
}

}  // namespace
}  // namespace lark
