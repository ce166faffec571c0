/*
 * Sets single bosses of two stages against the heroine and checks how they move, how many attacks
 * they make and what their deaths take along. Most are spawned straight under the boss unit in an
 * empty stage, without waiting for the schedule; the fire cat comes by the real schedule because
 * its kittens depend on it. The tests read the bosses' own flags and counters to find the moment
 * at which to measure.
 */
#include "bosses/brain/boss.h"
#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "hero/player.h"
#include "test_game.h"

namespace lark {
namespace {

Boss& bringOn(std::string_view path) { return spawnUnder(loadTemplate(path), game().bossUnit->object()).get<Boss>(); }

float distanceToHeroine(const Boss& boss) {
  return glm::distance(boss.object().position(), heroine().object().position());
}

TEST(RedPanda, CreepsTowardHerAndLeavesNothingWhenItDies) {
  TestGame play({.invulnerable = true});
  play.startEmptyStage(13);
  Boss& panda = bringOn("Monster/boss_xiaoxiongmao");
  // Kept apart from the Boss reference, which must not be used once the root is destroyed.
  const ObjectRef root = panda.object();
  play.wait(1);
  const float before = distanceToHeroine(panda);
  play.wait(4.5);
  EXPECT_LT(distanceToHeroine(panda), before - 0.5f);
  EXPECT_EQ(play.events.count(EventKind::spawn, "Volley/panda_cracker"), 15);

  panda.body().Die();
  play.frame();
  EXPECT_FALSE(root);
  // The death of this boss alone does not count as winning the stage.
  EXPECT_FALSE(game().BOSSDEAD_Win);
}

TEST(TigerHead, HuntsHerButGoesHomeForItsSkills) {
  TestGame play({.invulnerable = true});
  play.startEmptyStage(13);
  const Boss& tiger = bringOn("Monster/boss_laohuyaotou");
  for (int round = 0; round < 3; ++round) {
    ASSERT_TRUE(play.waitUntil([&] { return tiger.atk02To; }, 200));
    // The local position is measured from the parent, so its length is the distance from home:
    // above 1 when the attack begins, below 1 when a skill does.
    const float strayed = glm::length(tiger.object().localPosition());
    EXPECT_GT(strayed, 1);
    ASSERT_TRUE(play.waitUntil([&] { return tiger.Ski01To || tiger.Ski02To; }, 200));
    EXPECT_LT(glm::length(tiger.object().localPosition()), 1);
  }
}

TEST(FireCat, TakesItsKittensWithItEvenThoseYetToCome) {
  TestGame play({.invulnerable = true});
  play.startStage(14);
  const auto& kittens = game().bossUnit->kittens;
  // Waits only for the first two, so that later kittens may still be due when the cat dies.
  ASSERT_TRUE(play.waitUntil([&] { return kittens[0] && kittens[1]; }, 90));
  play["boss_huomao"].get<Boss>().body().Die();
  play.frame();
  // The wait has to time out: a kitten in any of the four slots at any moment of those 25 fails
  // the test.
  EXPECT_FALSE(play.waitUntil([&] { return kittens[0] || kittens[1] || kittens[2] || kittens[3]; }, 25));
}

TEST(SilverFox, MakesSevenAttacksFromTheStreetAndSixFromItsCloud) {
  TestGame play({.invulnerable = true});
  play.startEmptyStage(14);
  const Boss& fox = bringOn("Monster/boss_yinhujuguai");
  for (const bool aloft : {false, true, false, true}) {
    // A reference, so each later read sees the live counter of the place the fox is in.
    const int& made = aloft ? fox.Boss5_2_3Fire1_ON : fox.Boss5_2_3Fire2_ON;
    // Starting at 1 makes sure that a series is watched from its beginning and not joined halfway.
    ASSERT_TRUE(play.waitUntil([&] { return made == 1; }, 20));
    int most = 0;
    const auto leavesItsPlace = [&] {
      most = std::max(most, made);
      // In its cloud the fox has this flag set and is above 0.5; in the street neither holds. As
      // soon as one of the two disagrees, the series is over. The highest count is kept in case
      // the counter is reset by then.
      return fox.Boss5_2_3Fire2 != aloft || (fox.body().object().position().y > 0.5f) != aloft;
    };
    ASSERT_TRUE(play.waitUntil(leavesItsPlace, 40));
    EXPECT_EQ(most, aloft ? 6 : 7);
  }
}

TEST(SilverFox, ItsBeamHurtsOnlyWhereItsLaneWasShown) {
  for (const bool dodges : {false, true}) {
    // Not invulnerable, unlike the other tests here, since the damage itself is measured.
    TestGame play;
    play.startEmptyStage(14);
    play.wait(5);
    const float before = heroine().HP;
    spawnAt(loadTemplate("Shot/fox_beam"), Vec3{2, 1, -7});
    play.wait(0.4);
    // She moves 0.4 after the beam appears. Her HP must be whole at 0.8 in both runs, and by 1.8
    // only the run in which she stayed may have cost her any.
    if (dodges) heroine().object().moveBy({0, 1, 0});
    play.wait(0.4);
    EXPECT_EQ(heroine().HP, before);
    play.wait(1);
    EXPECT_EQ(heroine().HP < before, !dodges);
  }
}

}  // namespace
}  // namespace lark
