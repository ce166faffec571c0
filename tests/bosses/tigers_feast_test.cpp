/*
 * Plays the last story stage, in which bosses come one after another and the final one can join
 * the fight in two ways: riding the hurt head, or alone once the head is dead. The fixture starts
 * the stage, and its helpers wait for each boss in turn and kill it. The tests then vary when the
 * head dies and check where the final boss is, which mode he fights in and whether the ending flag
 * is set.
 */
#include "bosses/brain/boss.h"
#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "hero/player.h"
#include "stage/bg_unit.h"
#include "test_game.h"

namespace lark {
namespace {

using enum ENEMY_TYPE;

constexpr ENEMY_TYPE kBell = SWING_BOSS8_3, kElephant = SWING_BOSS8_3_2, kRooster = SWING_BOSS8_3_3;
constexpr ENEMY_TYPE kChef = SWING_BOSS8_3_4, kHead = SWING_BOSS8_3_5_2, kMing = SWING_BOSS8_3_5;

std::vector<Boss*> living(ENEMY_TYPE kind) {
  std::vector<Boss*> found;
  game().bossUnit->object().forTree([&](Object& object) {
    // Bodies that are inactive or have no health left are skipped, so a beaten boss that still
    // lingers does not count as living.
    Boss* boss = object.isActive() ? object.find<Boss>() : nullptr;
    if (boss && boss->health() > 0 && boss->body().enemyTemp == kind) found.push_back(boss);
  });
  return found;
}

struct TigersFeast : testing::Test {
  TigersFeast() { play.startStage(kStoryStages); }

  // Waits until it has come and made its entrance.
  Boss& meet(ENEMY_TYPE kind) {
    if (!play.waitUntil([=] { return !living(kind).empty(); }, 60)) throw std::runtime_error("the boss never came");
    play.wait(2);
    return *living(kind).at(0);
  }

  void beat(std::initializer_list<ENEMY_TYPE> kinds) {
    // Each boss is awaited before it is killed, so the list has to follow the order in which they
    // come; one out of turn runs into the timeout and throws.
    for (const ENEMY_TYPE kind : kinds) meet(kind).body().Die();
  }

  Enemy_boss& hurtTheHead() {
    beat({kBell, kElephant, kRooster, kChef});
    Enemy_boss& head = meet(kHead).body();
    // At 40 percent of its HP the head is still alive, but hurt enough for its rider to come.
    head.HP = head.initHP * 0.4f;
    return head;
  }

  TestGame play{{.invulnerable = true}};
};

TEST_F(TigersFeast, MingRidesTheHurtHeadAndFightsOnWithoutIt) {
  Enemy_boss& head = hurtTheHead();
  Boss& ming = meet(kMing);
  const Vec3 seat = ming.object().position();
  play.wait(30);
  EXPECT_EQ(ming.object().position(), seat) << "the head no longer hunts her";
  EXPECT_EQ(ming.AtkMode, MingMode::Riding);

  head.Die();
  // Measured with no frame after the death, so he must keep his place in the world at the very
  // moment he loses his mount.
  EXPECT_LT(glm::distance(ming.object().position(), seat), 0.01f);
  play.wait(5);
  // Compares the address too: the same Ming fights on, with no second one beside him.
  ASSERT_THAT(living(kMing), testing::ElementsAre(&ming));
  EXPECT_EQ(ming.AtkMode, MingMode::Alone);
  EXPECT_FALSE(game().FinalBoss_Dead_2);

  ming.body().Die();
  EXPECT_TRUE(game().FinalBoss_Dead_2);
}

TEST_F(TigersFeast, AHeadBeatenOnItsWayHomeStillLetsOneMingOut) {
  Enemy_boss& head = hurtTheHead();
  // Catches the head after it has been hurt but before the rider is out, the moment at which he
  // could be lost or come twice.
  ASSERT_TRUE(play.waitUntil([] { return living(kHead).at(0)->To000; }, 10));
  head.Die();
  play.wait(10);
  ASSERT_EQ(living(kMing).size(), 1u);
  EXPECT_EQ(living(kMing)[0]->AtkMode, MingMode::Alone);
}

TEST_F(TigersFeast, MingBeatenFirstTakesTheHeadWithHim) {
  hurtTheHead();
  beat({kMing});
  play.wait(0.5);
  EXPECT_THAT(living(kHead), testing::IsEmpty());
  EXPECT_THAT(living(kMing), testing::IsEmpty());
}

TEST_F(TigersFeast, MingFollowsHerHeightButKeepsHisDistance) {
  // The head is killed outright here, so he comes without a mount and moves by himself.
  beat({kBell, kElephant, kRooster, kChef, kHead});
  Boss& ming = meet(kMing);
  ASSERT_TRUE(play.waitUntil([&] { return ming.atk03Move; }, 200));
  // Taken once the move has begun. She then goes to another height, and he must match her y while
  // his x stays put.
  const float x = ming.object().position().x;
  heroine().object().setPosition({-2, 1.5f, -7});
  play.wait(1);
  EXPECT_NEAR(ming.object().position().y, heroine().object().position().y, 0.01f);
  EXPECT_NEAR(ming.object().position().x, x, 0.01f);
}

TEST_F(TigersFeast, GoesOnWithoutItsFirstBackdrop) {
  beat({kBell});
  (*game().bgUnit)[Slot::bg_Save08_3]->destroy();
  beat({kElephant});
  meet(kRooster);
  // The second backdrop has to appear even though the first was destroyed before its turn to
  // leave.
  EXPECT_TRUE((*game().bgUnit)[Slot::bg_Save08_3_02]);
}

}  // namespace
}  // namespace lark
