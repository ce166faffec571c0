/*
 * Checks bosses made of several bodies: which deaths close a gap, start a rage, end a partner or
 * win the stage. Each boss is brought on through the stage's own schedule by setting its countdown
 * to zero, and the tests then kill single pieces or whole bosses and watch the rest.
 */
#include <algorithm>

#include "bosses/brain/boss.h"
#include "bosses/brain/boss_trailing.h"
#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "monsters/enemy.h"
#include "test_game.h"

namespace lark {
namespace {

constexpr int kFishboneReef = 20, kSharkDeep = 21;

// Cuts its countdown short, and gives its body.
Enemy_boss& summon(TestGame& play, BossTimer timer) {
  (*game().bossUnit)[timer].left = 0;
  play.wait(0.1);
  Enemy_boss* last = nullptr;
  game().bossUnit->object().forTree([&](Object& part) {
    // The last match in tree order wins, so with two bosses present the result is the one that
    // comes later in the tree. A caller that needs a certain boss has to check its type.
    if (part.isActive() && part.find<Enemy_boss>()) last = part.find<Enemy_boss>();
  });
  // One test expects this exception as its proof that no boss appeared.
  if (!last) throw std::runtime_error("the boss never came");
  return *last;
}

TEST(Bonefish, ClosesUpItsGapsAndRagesOnceItsRibsAreGone) {
  TestGame play({.invulnerable = true});
  play.startStage(kFishboneReef);
  Enemy_boss& head = summon(play, BossTimer::Level7_2__Boss01fireTimer);
  const auto& pieces = head.object().get<Boss_Trailing>().pieces;
  play.wait(40);
  ASSERT_TRUE(std::ranges::all_of(pieces, [](ObjectRef piece) { return bool(piece); })) << "none dies of old age";

  // With 3, 4 and 5 gone, pieces 2 and 6 become neighbours and must draw together to about 0.4.
  for (const int rib : {3, 4, 5}) pieces[rib]->get<Enemy>().Die();
  play.wait(5);
  EXPECT_FALSE(pieces[4]);
  EXPECT_NEAR(glm::distance(pieces[2]->position(), pieces[6]->position()), 0.4f, 0.1f);

  // Together with the first three, this removes pieces 0 to 8. Piece 9 is still there, so the rage
  // must not start yet.
  for (const int rib : {0, 1, 2, 6, 7, 8}) pieces[rib]->get<Enemy>().Die();
  play.wait(5);
  EXPECT_FALSE(head.effect_jump->isActive());
  pieces[9]->get<Enemy>().Die();
  // The rage has to begin between 2.9 and 4.9 after the last rib falls.
  play.wait(2.9);
  EXPECT_FALSE(head.effect_jump->isActive()) << "she is warned first";
  play.wait(2);
  EXPECT_TRUE(head.effect_jump->isActive()) << "the tail does not count";

  const Enemy& tail = pieces.back()->get<Enemy>();
  head.Die();
  // Read with no frame in between, so the head's death must mark the tail within the same call.
  EXPECT_TRUE(tail.death);
}

TEST(SharkDeep, EitherDeathEndsBothBossesAndWinsTheStage) {
  for (const bool riderFirst : {true, false}) {
    SCOPED_TRACE(riderFirst ? "the baby dies" : "the shark dies");
    TestGame play({.invulnerable = true});
    play.startStage(kSharkDeep);
    // Held as Ref because both bodies vanish during the test, and a Ref can then be tested where a
    // plain reference would dangle.
    const Ref<Enemy_boss> shark = &summon(play, BossTimer::Level7_3__Boss01fireTimer);
    const Ref<Enemy_boss> baby = &summon(play, BossTimer::Level7_3_2__Boss01fireTimer);
    ASSERT_EQ(baby->enemyTemp, ENEMY_TYPE::SWING_BOSS7_3_2);
    play.wait(6);

    (riderFirst ? baby : shark)->Die();
    play.wait(1);
    EXPECT_FALSE(shark);
    EXPECT_FALSE(baby);
    EXPECT_TRUE(play.waitUntil([] { return game().BOSSDEAD_Win_ing; }, 20));
  }
}

TEST(SharkDeep, NoBabyComesForASharkThatIsGone) {
  TestGame play({.invulnerable = true});
  play.startStage(kSharkDeep);
  summon(play, BossTimer::Level7_3__Boss01fireTimer).Die();
  game().BOSSDEAD_Win = false;  // The win would stop the schedule.
  // While its root lingers, and after.
  for (const double seconds : {0.5, 4.0}) {
    // The waits add up, so the second try comes more than 4.5 after the death.
    play.wait(seconds);
    EXPECT_THROW(summon(play, BossTimer::Level7_3_2__Boss01fireTimer), std::runtime_error);
  }
}

}  // namespace
}  // namespace lark
