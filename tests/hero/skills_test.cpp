/*
 * Presses the keys for skills, super and pets in a quiet battle and checks their cost, their
 * effects and how long they last. Battle writes the chosen skill, its level and the skill points
 * straight into the HUD and the heroine, then clears the recorded events, so later counts cover
 * only what the test set off. Most tests press U for the skill, and press Q first where the super
 * form or both pets are wanted. Results come from counted spawns, from the heroine's fields and
 * from the game clock, whose scale drops during a skill's hit stop.
 */
#include <fmt/format.h>

#include "core/game.h"
#include "hero/element.h"
#include "hero/element_monster.h"
#include "hero/in_game.h"
#include "hero/pet.h"
#include "hero/player.h"
#include "hero/skill_point_ui.h"
#include "platform/ui/rect.h"
#include "platform/ui/slider.h"
#include "test_game.h"

namespace lark {
namespace {

using enum Skill;

// A battle with `skill` in the first slot (key U) and a store of 30 skill points.
struct Battle : TestGame {
  explicit Battle(Skill skill = Skill01, int level = 0, int points = 30, Difficulty difficulty = Difficulty::Normal) {
    startEmptyStage(2, difficulty);
    wait(8);
    hud().Skill01Num = skill;
    heroine().levels[upgradeOf(skill)] = level;
    heroine().levels[Upgrade::Sp] = 4;
    heroine().SkillPoint = points;
    events.clear();
  }

  int spawned(std::string_view path) const { return events.count(EventKind::spawn, path); }
  // Compares only the numbers of the two kinds of event since the last clear. Something spawned
  // before that and removed after it would upset the balance, so the stage has to be quiet by
  // then.
  bool allSpawnedAreGone() const { return events.all(EventKind::spawn).size() == events.all(EventKind::remove).size(); }
};

ObjectRef hoveringShot(Vec3 position) {
  Object& shot = spawnAt(loadTemplate("Shot/straight"), position);
  shot.get<Element_Monster>().speed = 0;
  return shot;
}

TEST(Skills, EachCostsItsPointsAndFiresTheFormOfItsLevel) {
  struct Case {
    Skill skill;
    const char* name;
    int cost, shots;
  };
  for (const Case& c : {Case{Skill01, "lark", 4, 1}, Case{Skill02, "whirl", 5, 10}, Case{Skill03, "bloom", 4, 1}}) {
    Battle play(c.skill);
    float weaker = 0;
    for (int level = 0; level <= 4; ++level) {
      const std::string shot = fmt::format("Skill/{}_{}", c.name, level + 1);
      SCOPED_TRACE(shot);
      heroine().levels[upgradeOf(c.skill)] = level;
      // One point short, so the press must do nothing.
      heroine().SkillPoint = c.cost - 1;
      play.press("U");
      EXPECT_FALSE(heroine().IsInvincible());

      // One point over the cost, so exactly 1 has to be left: for the lark, 5 - 4 = 1.
      heroine().SkillPoint = c.cost + 1;
      play.press("U");
      EXPECT_EQ(heroine().SkillPoint, 1);
      EXPECT_TRUE(heroine().IsInvincible());
      EXPECT_LT(gameClock().scale(), 1);

      play.wait(4);
      EXPECT_EQ(gameClock().scale(), 1);
      EXPECT_EQ(play.spawned(shot), c.shots);
      // Events are not cleared between levels and the backdrop is the same for all of them, so its
      // count grows by one each time. The shot's name holds its level, so its own count starts
      // afresh.
      EXPECT_EQ(play.spawned(fmt::format("Effect/{}_backdrop", c.name)), level + 1);
      EXPECT_TRUE(play.allSpawnedAreGone());
      const float power = loadTemplate(shot).get<Element>().Power;
      // `std::exchange` returns the power of the level before while storing this one, so each
      // level must be stronger than the last.
      EXPECT_GT(power, std::exchange(weaker, power));
    }
  }
}

TEST(Skills, TakeTheirSuperFormOnlyDuringTheSuper) {
  for (const auto& [skill, form] : {std::pair{Skill01, "Skill/lark_super"}, std::pair{Skill02, "Effect/whirl_super"},
                                    std::pair{Skill03, "Skill/bloom_super"}}) {
    Battle play(skill, 0, 10);
    play.press("Q");
    play.wait(1);
    play.press("U");
    play.wait(5);
    ASSERT_FALSE(heroine().IsSupre);
    // The super is over by now, and the second press has to charge the usual cost without adding
    // to the one super form already counted.
    heroine().SkillPoint = 5;
    play.press("U");
    play.wait(1);
    EXPECT_EQ(heroine().SkillPoint, 5 - heroine().skillCost(skill));
    EXPECT_EQ(play.spawned(form), 1) << form;
  }
}

TEST(Skills, TheWholeFlockAndTheSuperWhirlFireThroughTheirEmitters) {
  struct Case {
    Skill skill;
    int level;
    bool super;
    const char* shot;
    int least, most;
  };
  // Names count levels from 1, so level 4 fires `lark_5`. For the leaves, 2 s at 0.05 s apart is
  // 40 gaps, and a leaf at both ends makes 41 the most.
  const Case cases[] = {
      {Skill01, 4, false, "Skill/lark_5_leader", 1, 1},
      {Skill01, 4, false, "Skill/lark_5_follower", 4, 4},
      {Skill01, 0, true, "Skill/lark_super_follower", 4, 4},
      {Skill02, 0, true, "Skill/whirl_leaf", 20, 41},  // One in each 0.05 s or more, for 2 s.
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shot);
    Battle play(c.skill, c.level);
    if (c.super) {
      play.press("Q");
      play.wait(1);
    }
    play.press("U");
    play.wait(3);
    EXPECT_GE(play.spawned(c.shot), c.least);
    EXPECT_LE(play.spawned(c.shot), c.most);
  }
}

TEST(Skills, TheWhirlSpeedsHerUpAndThenGivesBackThePlayersOwnSpeed) {
  Battle play(Skill02);
  // Sets both her current speed and the player's setting to 0.09. The whirl adds 0.05 to make
  // 0.14, and afterwards the value must be 0.09 again.
  heroine().speed = game().MoveSpeed = 0.09f;
  play.press("U");
  EXPECT_FLOAT_EQ(heroine().speed, 0.14f);
  play.wait(3);
  EXPECT_FLOAT_EQ(heroine().speed, 0.09f);
}

TEST(Skills, TheLarkAndTheBloomClearTheShotsThatTheyReach) {
  struct Case {
    Skill skill;
    Vec3 reached, missed;
  };
  // Each skill has its own reach: the lark clears the shot straight ahead but not the one above
  // its path, the bloom the one close by but not the one 4 units off.
  for (const Case& c : {Case{Skill01, {4, 0, 0}, {2, 1.2f, 0}}, Case{Skill03, {0.8f, 1.2f, 0}, {4, 0, 0}}}) {
    Battle play(c.skill);
    const Vec3 her = heroine().object().position();
    const ObjectRef reached = hoveringShot(her + c.reached), missed = hoveringShot(her + c.missed);
    play.press("U");
    play.wait(1.5);
    EXPECT_FALSE(reached->isActive());
    EXPECT_TRUE(missed->isActive());
  }
}

TEST(Skills, TheHitStopNeverEndsAPause) {
  // A new battle for each delay from 0 to 25 frames, so the pause falls at different moments
  // around the hit stop. Whichever it is, the scale has to stay 0.
  for (int frames = 0; frames < 26; ++frames) {
    Battle play;
    play.press("U");
    for (int i = 0; i < frames; ++i) play.frame();
    play.press("Escape");
    play.wait(0.5);
    EXPECT_EQ(gameClock().scale(), 0) << "paused after " << frames << " frames";
  }
}

TEST(Super, NeedsTenPointsAndKeepsHerSafeUntilTheyHaveDrained) {
  using enum Difficulty;
  for (const auto& [difficulty, seconds] :
       {std::pair{Easy, 5}, std::pair{Normal, 4}, std::pair{Hard, 3}, std::pair{Unchosen, 4}}) {
    Battle play(Skill01, 0, 9);
    // Set after the battle has begun, so the stage itself is the same in each case. Unchosen is
    // expected to last as long as Normal.
    game().DL = difficulty;
    play.press("Q");
    EXPECT_FALSE(heroine().IsSupre);

    heroine().SkillPoint = 10;
    const double start = gameClock().now();
    play.press("Q");
    // Shorter than the briefest super, the 3 s of Hard, so all four cases are still in it here.
    play.wait(2.5);
    EXPECT_TRUE(heroine().IsInvincible());
    EXPECT_TRUE(play["super_aura"].isActive() && play["SupreEffect"].isActive());

    ASSERT_TRUE(play.waitUntil([] { return !heroine().IsSupre; }, 10));
    EXPECT_NEAR(gameClock().now() - start, seconds, 0.25);
    EXPECT_EQ(heroine().SkillPoint, 0);
    play.wait(0.1);
    EXPECT_FALSE(play["super_aura"].isActive() || play["SupreEffect"].isActive());
    EXPECT_EQ(play.spawned("Effect/super_over"), 1);
  }
}

TEST(SkillPoints, OrbsFillTheBarUpToItsCap) {
  Battle play(Skill01, 0, 0);
  heroine().levels[Upgrade::Sp] = 3;
  hud().SPbar->SPBG_Break = true;
  const auto release = [&](ObjectRef orb, int count) {
    for (int i = 0; i < count; ++i) spawnUnder(orb, game().UiEffectPoint).setPosition({i - 3, 4 - i % 8, 0});
    play.wait(1.5);
  };
  const Slider& bar = *hud().SPbar->SPbar;

  // Three orbs of one kind and one of the other make 3 * 1 + 1 * 2 = 5, and 5 of a cap of 25 fills
  // 0.2 of the bar.
  release(game().EffectUiSkillpoint, 3);
  release(game().EffectUiSkillpoint2, 1);
  EXPECT_EQ(heroine().SkillPoint, 5);
  EXPECT_FLOAT_EQ(bar.fraction(), 0.2f);
  EXPECT_EQ(bar.object().get<Rect>().size, Vec2(300, 40));

  // Eleven more would bring 5 + 22 = 27, two over the cap, so the store must stop at 25.
  release(game().EffectUiSkillpoint2, 11);
  EXPECT_EQ(heroine().SkillPoint, 25);
  EXPECT_TRUE(play.allSpawnedAreGone());
}

TEST(Pets, TheGunnerFiresTheGunsOfItsLevel) {
  // Indexed by the level of the skill, from 0 to 4.
  const std::vector<std::string> kGuns[] = {
      {"pip"}, {"pip", "leaf"}, {"big_pip", "leaf"}, {"big_pip", "big_leaf"}, {"big_pip", "big_leaf", "slice"}};
  for (int level = 0; level <= 4; ++level) {
    Battle play(Skill04, level, 8);
    play.press("U");
    play.wait(0.5);
    EXPECT_EQ(heroine().SkillPoint, 0);
    EXPECT_FALSE(heroine().pet02->isActive());
    play.events.clear();
    play.wait(6);
    std::size_t expected = 0;
    for (const std::string& gun : kGuns[level]) {
      const std::string shot = "Shot/pet_" + gun;
      // The rate is read from the shot's own template, so retuning it does not break the test. The
      // margin of 1.5 allows for where in its cycle a gun stands when counting starts.
      EXPECT_NEAR(play.spawned(shot), 6 * loadTemplate(shot).get<Element>().fireRate, 1.5) << shot;
      expected += play.spawned(shot);
    }
    // The total must equal the sum of the expected guns, which catches a gun that should not fire
    // at this level.
    EXPECT_EQ(play.events.all(EventKind::spawn).size(), expected) << "level " << level;
  }
}

TEST(Pets, SwallowShotsAndAttackWhatComesNear) {
  Battle play(Skill04);
  play.press("Q");
  play.wait(1);
  play.press("U");
  play.wait(1);
  for (const ObjectRef& pet : {heroine().pet01, heroine().pet02}) {
    const ObjectRef shot = hoveringShot(pet->get<Pet>().Def->position() + Vec3{0.2f, 0, 0});
    play.wait(0.1);
    EXPECT_FALSE(shot->isActive()) << pet->name;
  }
  // Swallowing shots must not set the pets firing, and no foe is near yet.
  EXPECT_EQ(play.spawned("Shot/pet_quick_pip") + play.spawned("Shot/pet_guard_slice"), 0);

  // Any body on the enemies' layer will do.
  Object& foe = instantiate(loadTemplate("Shot/straight"));
  foe.hide();
  foe.layer = "enemy";
  // With its script off, the straight shot neither flies nor acts as a shot, and stays where it is
  // put.
  foe.get<Element_Monster>().setEnabled(false);
  foe.setPosition(heroine().object().position() + Vec3{-0.6f, 0.3f, 0});
  foe.show();
  play.wait(2);
  EXPECT_NEAR(play.spawned("Shot/pet_quick_pip"), 10, 1);
  EXPECT_NEAR(play.spawned("Shot/pet_guard_slice"), 3, 1);
}

TEST(Pets, BothComeDuringTheSuperFollowHerAndLeaveAtHerDeath) {
  Battle play(Skill04, 2);
  play.press("Q");
  play.wait(1);
  play.press("U");
  play.hold("D");
  play.wait(1.2);
  play.release("D");
  // Far longer than the 4 s that a super lasts on Normal, so the pets must outlive it, and it
  // gives them time to catch up with her.
  play.wait(20);
  for (const ObjectRef& pet : {heroine().pet01, heroine().pet02}) {
    EXPECT_TRUE(pet->isActive());
    EXPECT_LT(glm::distance(pet->position(), heroine().object().position()), 0.5f);
  }
  EXPECT_EQ(heroine().pet02->get<Pet>().Def->localScale(), Vec3(-1.3f, 1.3f, 1.3f));

  heroine().Die();
  // The flags drop at once with her death, while the pets themselves have 1.1 s to leave.
  EXPECT_FALSE(heroine().Pet01_On || heroine().Pet02_On);
  play.wait(1.1);
  EXPECT_FALSE(heroine().pet01->isActive() || heroine().pet02->isActive());
}

}  // namespace
}  // namespace lark
