/*
 * Checks the order in which the bosses of two late stages must fall and when the stage counts as
 * won. Bosses are brought on by zeroing their countdowns in the scheduler and killed through their
 * path under the boss unit, with a short wait after each step so that the game can react.
 */
#include <algorithm>

#include "bosses/brain/boss.h"
#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "test_game.h"

namespace lark {
namespace {

using enum BossTimer;

void bringOn(TestGame& play, std::initializer_list<BossTimer> countdowns) {
  for (const BossTimer countdown : countdowns) (*game().bossUnit)[countdown].left = 0;
  play.wait(0.2);
}

void slay(TestGame& play, const char* boss) {
  play[std::string("BossUnit/") + boss].get<Boss>().body().Die();
  play.wait(0.2);
}

TEST(CloudStairs, IsWonByTheLastOfTheThreeInAnyOrder) {
  // The names start in sorted order, so next_permutation goes through all six orders before it
  // reports that it has wrapped round.
  std::array<std::string, 3> order{"boss_dazuiniao", "boss_gongfutu", "boss_huilang"};
  do {
    TestGame play({.invulnerable = true});
    play.startStage(22);
    play.wait(4);
    bringOn(play, {Level8_1__Boss01fireTimer, Level8_1_2__Boss01fireTimer, Level8_1_3__Boss01fireTimer});
    for (const std::string& boss : order) {
      play.wait(6);
      // Checked before each kill, so the number must hold at 21 through the first two deaths and
      // reach 22 only with the third.
      EXPECT_EQ(game().level_open_Num, 21);
      slay(play, boss.c_str());
    }
    EXPECT_EQ(game().level_open_Num, 22);
  } while (std::ranges::next_permutation(order).found);
}

TEST(HallOfGuards, LokiComesAfterTheBlackCatUnlessSheHasLeft) {
  for (const bool leaves : {false, true}) {
    TestGame play({.invulnerable = true});
    play.startStage(23);
    play.wait(4);
    bringOn(play, {Level8_2__Boss01fireTimer});
    slay(play, "boss_hema");
    bringOn(play, {Level8_2_2__Boss01fireTimer, Level8_2_3__Boss01fireTimer});
    if (leaves) slay(play, "boss_xiaomi");
    slay(play, "boss_xiaohei");
    play.wait(2);
    if (leaves) game().INGAME_Level();
    // Clearing here, about 2.2 after the black cat's death, means that a Loki who came sooner
    // would not be counted and the test would fail. He is due within the next 5.
    play.events.clear();
    play.wait(5);
    ASSERT_EQ(play.events.count(EventKind::spawn, "Monster/boss_loki"), leaves ? 0 : 1);
    if (leaves) continue;
    slay(play, "boss_loki");
    EXPECT_EQ(game().level_open_Num, 23);
  }
}

}  // namespace
}  // namespace lark
