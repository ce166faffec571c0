/*
 * Flies the heroine without a human player and checks what hits her, what she collects and which
 * stretches count as quiet. A test builds a Sky, puts templates into its empty stage and calls
 * fly, which gives the pilot its turn before each frame and runs until the game clock has moved on
 * far enough. The outcome is then read from the event log of the TestGame, from the heroine or
 * from the Pacing. The game and the heroine are reached through global functions, so the Sky has
 * to be built before either is used.
 */
#include "playtest/pilot/pilot.h"

#include "core/game.h"
#include "hero/player.h"
#include "monsters/breakable_pieces.h"
#include "monsters/enemy.h"
#include "playtest/pacing.h"
#include "stage/bg_unit.h"
#include "test_game.h"

namespace lark {
namespace {

// An empty sky, with the heroine's first seconds of safety behind her.
struct Sky {
  // play is declared before pilot, so it is fully built when the pilot receives it.
  explicit Sky(Pilot::Mode mode = Pilot::Mode::Auto, HeadlessOptions options = {})
      : play(std::move(options)), pilot(play, mode) {
    play.startEmptyStage(1);
    game().bgUnit->SupInitBgStop = true;
    fly(5);
  }

  // The end is taken from the game clock, so a call covers the same game time at 30 and at 300
  // fps. Pacing gets a sample only when the pilot reports that it flew, and gets it before the
  // frame moves the game on.
  void fly(double seconds) {
    for (const double end = play.seconds() + seconds; play.seconds() < end; play.frame()) {
      if (pilot.fly()) pacing.observe(pilot.sight(), play.seconds());
    }
  }
  static Object& put(const char* path, Vec2 place) { return spawnAt(loadTemplate(path), {place, kPlayDepth}); }
  static Vec2 her() { return heroine().object().position(); }
  int hits() const { return play.events.count(EventKind::sound, "se_tavo_hit"); }

  TestGame play;
  Pilot pilot;
  Pacing pacing{0};
};

TEST(Pilot, DodgesAtAnyFrameRateWhatHitsAHeroineWhoKeepsStill) {
  const auto hitsInABarrage = [](Pilot::Mode mode, int fps) {
    // Without invulnerability she could run out of lives midway, and the count would not cover the
    // whole barrage of 9 x 1.5 + 5 = 18.5 s.
    Sky sky(mode, {.fps = fps, .invulnerable = true});
    for (const char* volley : {"Volley/wall_low", "Volley/burst", "Volley/spiral", "Volley/wall_high", "Volley/rain",
                               "Volley/aimed_fan", "Volley/mouthful", "Volley/ring", "Volley/two_fans"}) {
      // Her height is read afresh for each volley, so a pilot that has moved away still gets the
      // next one at its own level.
      Sky::put(volley, {1.5f, Sky::her().y});
      sky.fly(1.5);
    }
    sky.fly(5);
    return sky.hits();
  };
  // The idle run proves that the barrage does hit; without it, zero hits from the automatic pilot
  // would mean nothing.
  EXPECT_GE(hitsInABarrage(Pilot::Mode::Idle, 60), 3);
  for (const int fps : {30, 60, 300}) EXPECT_EQ(hitsInABarrage(Pilot::Mode::Auto, fps), 0) << fps << " fps";
}

TEST(Pilot, GoesRoundAVineThatHoldsTheStageAndCollectsWhatLiesBehindHer) {
  Sky sky;
  heroine().object().setPosition({2, -1, kPlayDepth});
  const ObjectRef vine = Sky::put("Trap/vine", {0, 0.5f});
  vine->get<Trap_Tengman>().IsSuoMonster = true;
  sky.fly(10);
  EXPECT_FALSE(vine);

  // Taken after the vine is gone, so points earned on the way round it are not mixed with the 3
  // that the two props give together.
  const int score = game().score_Weapon;
  Sky::put("Porp/prop_score_2", {1, 1.2f});
  Sky::put("Porp/prop_score_1", {2.5f, -1.2f});
  sky.fly(6);
  EXPECT_EQ(game().score_Weapon, score + 3);
  EXPECT_EQ(sky.hits(), 0);
}

TEST(Pilot, HoldsFireAtWhatSendsShotsBackAndThenShootsItDown) {
  Sky sky;
  Enemy* king = nullptr;
  // The Enemy may sit on a child of the template, so the tree is searched and the first one found
  // is kept.
  spawn(loadTemplate("Monster/SupMonster_maotuan")).forTree([&](Object& each) {
    king = king ? king : each.find<Enemy>();
  });
  const Ref<Enemy> target = king;
  target->fireRate = 0.001f;
  sky.fly(3);
  target->IsRebound = true;
  sky.fly(0.5);
  // The half second before this lets the pilot notice the change; petals spawned until then must
  // not count.
  sky.play.events.clear();
  sky.fly(4);
  EXPECT_EQ(sky.play.events.count(EventKind::spawn, "Weapon/petal"), 0);

  target->IsRebound = false;
  sky.fly(15);
  // The reference turns false once its object is destroyed, so that is tested before death is
  // read.
  EXPECT_TRUE(!target || target->death);
}

TEST(Invulnerable, SheIsHitAndFallsButEvenHerLastLifeIsKept) {
  Sky sky(Pilot::Mode::Idle, {.invulnerable = true});
  heroine().Life = 1;
  // With one life left, three ordinary hits are followed by a deadly one. Only the first three
  // make the hit sound, hence the count of 3 below.
  for (const char* tag : {"ATKCollider_1HP", "ATKCollider_1HP", "ATKCollider_1HP", "dead"}) {
    Object& hazard = Sky::put("Trap/thorns", Sky::her());
    hazard.tag = tag;
    sky.fly(0.5);
    // The thorns go before the next round, so they can't strike her again while she recovers.
    hazard.destroy();
    sky.fly(1);
  }
  EXPECT_TRUE(heroine().death);
  sky.fly(3);
  EXPECT_EQ(sky.hits(), 3);
  EXPECT_TRUE(heroine().isInControl());
  EXPECT_EQ(heroine().Life, 1);
  EXPECT_EQ(heroine().HP, heroine().initHP);
}

TEST(Pacing, IsQuietWhileNoFoeIsOnTheScreen) {
  Sky sky(Pilot::Mode::Idle);
  Object& thorns = Sky::put("Trap/thorns", {2, 1});
  const double shown = sky.play.seconds();
  sky.fly(2);
  thorns.destroy();
  Sky::put("Trap/thorns", {9, 1});
  Sky::put("Porp/prop_score_1", {2, 1});
  sky.fly(1.5);

  // The first stretch ends when the thorns appear. The second begins when they are destroyed,
  // because thorns at x = 9 are off the screen and a prop is no foe, and it lasts the final 1.5 s.
  const std::vector<Stretch> quiet = sky.pacing.quietStretches();
  ASSERT_EQ(quiet.size(), 2u);
  EXPECT_NEAR(quiet[0].to, shown, 0.15);
  EXPECT_NEAR(quiet[1].seconds(), 1.5, 0.15);
}

}  // namespace
}  // namespace lark
