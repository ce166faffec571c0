/*
 * Plays real shots against a boss's body, its parts and its health bar, and checks the cues of
 * `BossEf`. The fixture brings on one boss with its brain switched off, so that it stands still to
 * be shot at; tests that need another difficulty or a thinking brain change that themselves.
 * Damage is read as lost HP, and effects, rebounds and sounds from the recorded events.
 */
#include "battlefield.h"
#include "bosses/brain/boss.h"
#include "bosses/brain/boss_unit.h"
#include "bosses/brain/parts.h"
#include "hero/in_game.h"
#include "platform/render/sprite.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace lark {
namespace {

// The cat, which is not this stage's boss, so that its death does not end the battle.
struct BossBody : testing::Test {
  BossBody() {
    heroine().protectFor(1e6);
    bringOn();
  }

  // It has made its entrance, and its brain is switched off.
  void bringOn() {
    brain = spawnUnder(loadTemplate("Monster/boss_daguaimao"), game().bossUnit->object()).get<Boss>();
    body = brain->body();
    play.wait(1.2);
    brain->setEnabled(false);
  }

  float damageOf(const Object& target, float power, const std::string& side = "PLAYER") {
    // Measuring the difference lets one boss serve many cases while its HP dwindles.
    const float before = body->HP;
    shoot(play, target, power, side);
    return before - body->HP;
  }

  // Takes the spawns out of the record, so that each case counts only its own rebounds.
  int takeRebounds() { return std::ranges::count(play.events.take(EventKind::spawn), "Shot/rebound"); }

  static Parts& placePart(const std::string& fields) {
    return TestFlight::place("layer: enemy, Sprite: {}, Parts: {Rebound_Bullet_tavo01: Shot/rebound, " + fields + "}",
                             {1, 1})
        .get<Parts>();
  }

  // Declared first, so it is destroyed last, after the references into its scene.
  TestFlight play;
  Ref<Boss> brain;
  Ref<Enemy_boss> body;
};

TEST_F(BossBody, TakesOrReturnsAShotAsItsGuardSays) {
  struct Case {
    bool Enemy_boss::*guard;
    const char* side;
    float damage;
    int rebounds;
  };
  int row = 0;
  // Every shot has power 4. The body loses all of it unguarded, half under `DefUp` and none under
  // `IsRebound`, which also sends the shot back except for the two sides in the last rows.
  for (const Case& c : {
           Case{nullptr, "PLAYER", 4, 0},
           Case{nullptr, "PLAYER, isnotigger: true", 0, 0},
           Case{nullptr, "PLAYERSKILL02", 4, 0},
           Case{nullptr, "PLAYERSKILL02", 4, 0},  // Within the lock of the last, which rations only the show.
           Case{&Enemy_boss::DefUp, "PLAYER", 2, 0},
           Case{&Enemy_boss::IsRebound, "PLAYER01_4", 0, 1},
           Case{&Enemy_boss::IsRebound, "PLAYER02", 0, 1},
           Case{&Enemy_boss::IsRebound, "PLAYER04_2", 0, 1},
           Case{&Enemy_boss::IsRebound, "PLAYER07", 0, 1},
           Case{&Enemy_boss::IsRebound, "PLAYERSKILL01", 0, 1},
           Case{&Enemy_boss::IsRebound, "PLAYER03", 0, 0},
           Case{&Enemy_boss::IsRebound, "PLAYERSKILL03", 0, 0},
       }) {
    SCOPED_TRACE(++row);
    // All rows share one boss, so the guard of the row before has to be cleared.
    body->DefUp = body->IsRebound = false;
    if (c.guard) (*body).*c.guard = true;
    EXPECT_EQ(damageOf(body->object(), 4, c.side), c.damage);
    EXPECT_EQ(takeRebounds(), c.rebounds);
  }
}

TEST_F(BossBody, OnlyALingeringShotHurtsAgainWhileItStays) {
  // At power 1 the HP lost is the number of hits. An ordinary shot scores one however long it lies
  // there, and the two lingering variants score four in 1.1 s.
  for (const auto& [variant, hits] : {std::pair{"None", 1}, {"PetNodead", 4}, {"PB02_a3_sup", 4}}) {
    const float before = body->HP;
    // Each variant starts from the same value, not from what the last one left.
    body->StayTime = 0;
    Object& shot = placeShot(body->object(), std::string("side: PLAYER, Power: 1, side_sup: ") + variant);
    play.wait(1.1);
    shot.destroy();
    play.frame();
    EXPECT_EQ(before - body->HP, hits) << variant;
  }
}

TEST_F(BossBody, ItsBarStartsFullOnEachDifficultyReddensAndGoesWithIt) {
  // The bar and its tint belong to the HUD, so these references outlast the bosses that are
  // replaced below and show each change as it happens.
  const Slider& bar = *hud().bossBars[0];
  const Color& fill = hud().bossBarFills[0]->tint;
  const float normalHp = body->HP;
  for (const auto& [difficulty, share] : {std::pair{Difficulty::Easy, 0.95f}, {Difficulty::Hard, 1.1f}}) {
    // The old boss goes first and the difficulty is set before the new one enters, as the bar's
    // maximum is expected to follow from it: 0.95 of the normal HP on easy, 1.1 on hard.
    brain->object().destroy();
    game().DL = difficulty;
    bringOn();
    EXPECT_TRUE(bar.object().isActive());
    EXPECT_FLOAT_EQ(bar.max, normalHp * share);
    EXPECT_EQ(bar.value, bar.max);

    for (const float left : {0.45f, 0.15f}) {
      const float blue = fill.b;
      // The power is chosen to leave a given share. Of a full 100, the first shot takes 55 to
      // leave 45, and the second takes 30 to leave 15. Each step has to redden the bar further, so
      // the blue is copied before the shot.
      shoot(play, body->object(), body->HP - left * bar.max);
      EXPECT_NEAR(bar.value / bar.max, left, 0.001f);
      EXPECT_LT(fill.b, blue);
    }
    shoot(play, body->object(), bar.max);
    EXPECT_FALSE(bar.object().isActive());
  }
}

TEST_F(BossBody, DiesOnceUnderTwoShotsAndItsRootFollowsThreeSecondsLater) {
  // The fixture switched the brain off, but this test needs one of its cycles under way when the
  // body dies.
  brain->setEnabled(true);
  ASSERT_TRUE(play.waitUntil([&] { return brain->legFlags[0]; }, 3));
  play.wait(0.1);  // Its first cycle now sleeps, and would wake to command the body.
  // This shot stays on the target while `shoot` lays a second one there, so two deadly shots touch
  // the body together. One death effect shows that it died once.
  placeShot(body->object(), "side: PLAYER, Power: 1000");
  shoot(play, body->object(), 1000);
  EXPECT_FALSE(body);
  EXPECT_EQ(play.events.count(EventKind::spawn, "Effect/cat_death"), 1);

  // `shoot` has already used 0.05 s, so the root is looked for about 2.85 s after the hit, when it
  // must still be there, and again at about 3.15 s, when it must be gone.
  play.wait(2.8);
  ASSERT_TRUE(brain);
  EXPECT_EQ(brain->health(), 0);
  play.wait(0.3);
  EXPECT_FALSE(brain);
}

TEST_F(BossBody, TheHitStopOfTheSkillThatKillsItStillEnds) {
  placeShot(body->object(), "side: PLAYERSKILL01, Power: 1000");
  ASSERT_TRUE(play.waitUntil([&] { return !body; }, 0.1));
  // The clock is still slowed when the body has already gone, so its return to full speed cannot
  // depend on the body.
  EXPECT_LT(gameClock().scale(), 1);
  play.wait(0.3);
  EXPECT_EQ(gameClock().scale(), 1);
}

TEST_F(BossBody, APartIsHurtOnlyByWhatItsKindLetsThrough) {
  struct Case {
    const char* part;
    const char* side;
    float damage;
    int rebounds;
  };
  // The first two rows return or swallow the shot, the third lets it through, and the next three
  // block it for a different reason each. In the last row `PLAYER03` hurts a part that has both
  // `WUDI` and `IsSpDef` set.
  for (const Case& c : {
           Case{"IsRebound: true, WUDI: false", "PLAYER", 0, 1},
           Case{"IsRebound: true, WUDI: false", "PLAYER03", 0, 0},
           Case{"IsRebound: false, WUDI: false", "PLAYER", 4, 0},
           Case{"IsRebound: false, WUDI: true", "PLAYER", 0, 0},
           Case{"IsRebound: false, WUDI: false, NoBullet: true", "PLAYER", 0, 0},
           Case{"IsRebound: false, WUDI: false, IsSpDef: true", "PLAYER", 0, 0},
           Case{"IsRebound: false, WUDI: true, IsSpDef: true", "PLAYER03", 4, 0},
       }) {
    SCOPED_TRACE(std::string(c.part) + " under " + c.side);
    Parts& part = placePart(c.part);
    const float before = part.HP;
    shoot(play, part.object(), 4, c.side);
    play.wait(0.15);
    EXPECT_EQ(before - part.HP, c.damage);
    EXPECT_EQ(takeRebounds(), c.rebounds);
    EXPECT_TRUE(part.object().get<Sprite>().enabled()) << "its blink is over";
    // The next part is placed at the same spot, where one shot would touch both.
    part.object().destroy();
    play.frame();
  }
}

TEST_F(BossBody, AShieldSparesItOneHitAndBreaksOffWhenItsHpIsSpent) {
  const Ref<Parts> shield = placePart("HP: 4, WUDI: false, DeadEffect: Effect/monster_pop");
  shield->baba = body->object();
  // `IsRebound` is still at its default here, so this shot leaves the shield its 4 HP. It does
  // spare the body the next hit, and the one after that counts in full.
  shoot(play, shield->object(), 4);
  EXPECT_EQ(damageOf(body->object(), 4), 0);
  EXPECT_EQ(damageOf(body->object(), 4), 4);

  // With the rebound off, the same shot of 4 spends all 4 HP and the shield breaks.
  shield->IsRebound = false;
  shoot(play, shield->object(), 4);
  EXPECT_FALSE(shield);
  EXPECT_EQ(play.events.count(EventKind::spawn, "Effect/monster_pop"), 1);
}

TEST(BossEf, GivesEachCueOnceAndOnTimeAndLeavesOutThoseAtZero) {
  TestFlight play;
  TestFlight::place(
      "layer: zone, BossEf: {WarningTime1: 1, AudioTime1: 0.5, AudioName1: se_loki_open, AudioName2: se_loki_out}");
  const auto warnings = [&] { return play.events.count(EventKind::spawn, game().UI_Tips_Warning->templatePath()); };
  // The checks fall at 0.4, 0.9, 1.2 and 4.2 s. The sound due at 0.5 has not come at the first,
  // the warning due at 1 has not come at the second but has at the third, and by the last neither
  // has come again. The second sound has a name but no time, so it stays silent.
  play.wait(0.4);
  EXPECT_EQ(play.events.count(EventKind::sound, "se_loki_open"), 0);
  play.wait(0.5);
  EXPECT_EQ(warnings(), 0);
  play.wait(0.3);
  EXPECT_EQ(warnings(), 1);
  play.wait(3);
  EXPECT_EQ(warnings(), 1);
  EXPECT_EQ(play.events.count(EventKind::sound, "se_loki_open"), 1);
  EXPECT_EQ(play.events.count(EventKind::sound, "se_loki_out"), 0);
}

}  // namespace
}  // namespace lark
