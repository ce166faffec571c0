/*
 * Plays the first ending's stage, where two pairs of bosses stand between the first boss and the
 * last. In each pair the death of one partner ends both, while the death of the other leaves its
 * partner fighting. The helpers await and kill bosses in the order of their coming, and the ending
 * flag may be set only by the last death.
 */
#include "bosses/brain/boss.h"
#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "hero/player.h"
#include "test_game.h"

namespace lark {
namespace {

using enum ENEMY_TYPE;

constexpr ENEMY_TYPE kSloth = SWING_BOSS5_3, kRedMouse = SWING_BOSS5_3_2, kBlueMouse = SWING_BOSS5_3_2_2;
constexpr ENEMY_TYPE kBoli = SWING_BOSS5_3_3, kMonster = SWING_BOSS5_3_3_2, kMother = SWING_BOSS5_3_4;

Boss* living(ENEMY_TYPE kind) {
  // Looks at direct children only and returns the first living match, or null, which the tests use
  // as a plain yes or no.
  for (Object* child : game().bossUnit->object().children()) {
    Boss* boss = child->isActive() ? child->find<Boss>() : nullptr;
    if (boss && boss->health() > 0 && boss->body().enemyTemp == kind) return boss;
  }
  return nullptr;
}

struct WayHome : testing::Test {
  WayHome() { play.startStage(kFirstEndingStage); }

  // Waits until it has come and made its entrance.
  Boss& meet(ENEMY_TYPE kind) {
    if (!play.waitUntil([=] { return living(kind); }, 60)) throw std::runtime_error("the boss never came");
    play.wait(2);
    return *living(kind);
  }

  void beat(std::initializer_list<ENEMY_TYPE> kinds) {
    for (const ENEMY_TYPE kind : kinds) meet(kind).body().Die();
  }

  TestGame play{{.invulnerable = true}};
};

TEST_F(WayHome, TheSecondOfEachPairTakesTheFirstWithIt) {
  // The red mouse is left out on purpose: it is alive when the blue one dies and must be gone a
  // frame later.
  beat({kSloth, kBlueMouse});
  play.frame();
  EXPECT_FALSE(living(kRedMouse));

  beat({kMonster});
  play.frame();
  EXPECT_FALSE(living(kBoli));
  EXPECT_FALSE(game().FinalBoss_Dead);

  beat({kMother});
  EXPECT_TRUE(game().FinalBoss_Dead);
}

TEST_F(WayHome, TheFirstOfEachPairLeavesTheSecondToFightOn) {
  beat({kSloth});
  const Object& blueMouse = meet(kBlueMouse).object();
  const float startX = blueMouse.position().x;
  play.wait(15);
  // Exact equality is meant: in 15 it may not move at all while its partner lives.
  EXPECT_EQ(blueMouse.position().x, startX) << "it sits still beside its partner";

  beat({kRedMouse});
  play.wait(9);
  // Once alone it moves 1.5 to the left of where it sat.
  EXPECT_NEAR(blueMouse.position().x, startX - 1.5f, 0.01f);

  beat({kBlueMouse, kBoli});
  play.wait(15);
  EXPECT_TRUE(living(kMonster));
  // The last boss must not come while one of the second pair is still alive.
  EXPECT_FALSE(living(kMother));
}

TEST_F(WayHome, MotherChasesAtArmsLengthAndWearsHerCloudOnlyWhileHurt) {
  beat({kSloth, kBlueMouse, kMonster});
  Boss& mother = meet(kMother);
  Enemy_boss& body = mother.body();
  const auto distanceOf = [](const Object& from) {
    return glm::distance(from.position(), heroine().object().position());
  };
  ASSERT_TRUE(
      play.waitUntil([&] { return !mother.Ski02Move && !mother.Ski02To && distanceOf(mother.object()) < 0.1f; }, 30));
  EXPECT_GT(distanceOf(body.object()), 1.5f);
  EXPECT_FALSE(body.AngerEf->isActive());

  body.HP = body.initHP * 0.4f;
  EXPECT_TRUE(play.waitUntil([&] { return body.AngerEf->isActive(); }, 5));
  // The effect belongs to a middle range: it is on at 40 percent of her HP and must go off again
  // at 5 percent.
  body.HP = body.initHP * 0.05f;
  EXPECT_TRUE(play.waitUntil([&] { return !body.AngerEf->isActive(); }, 6));
}

}  // namespace
}  // namespace lark
