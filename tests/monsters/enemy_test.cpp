/*
 * Sends monsters at a heroine who is protected almost throughout, and checks how they come into
 * view, hurt, die, leave and begin another life. The fixture spawns them below UnitManager or
 * BossUnit and hands out a Ref, which turns false once its monster is destroyed. Pooled monsters
 * come back as the same object, so several tests hold on to one Ref over two lives and compare
 * them. For that a life has to be over, by death, retreat or despawn, before the next is sent in.
 */
#include "monsters/enemy.h"

#include "battlefield.h"
#include "core/game.h"
#include "monsters/combi.h"
#include "platform/assets/asset_library.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"
#include "platform/ui/label.h"

namespace lark {
namespace {

using enum Difficulty;

// Serves as the damage of a hit that must kill, and once as the HP of a monster that must outlive
// several hits.
constexpr float kDeadly = 1000;
// It comes with the fire cat, and stays until it is killed.
constexpr std::string_view kKitten = "Monster/monster_xiaohuomao";

struct Monsters : testing::Test {
  Monsters() {
    layGround();
    // Outlasts the tests, so that a monster under study cannot end the battle. hurtsAtATouch lifts
    // it for a moment and puts it back.
    heroine().protectFor(1e6);
  }

  // From where the spawner stands. One that only scenery or a boss would bring is put into view.
  Ref<Enemy> sendIn(const std::string& path) {
    Object& root = spawn(loadTemplate(path), play[path == kKitten ? "BossUnit" : "UnitManager"]);
    Ref<Enemy> monster;
    // The Enemy may sit on a child of the template and not on its root, so the first one met in
    // the tree is taken.
    root.forTree([&](Object& each) {
      if (!monster) monster = each.find<Enemy>();
    });
    const bool sits = monster->playtype == PlayType::NomovePlay || monster->playtype == PlayType::Y_ToHero;
    if (sits || monster->IsInBg || monster->attacktype == AttackType::Ciwei_boss) {
      monster->PositsonNoMove = true;
      root.setPosition({2, 0, -7});
    }
    return monster;
  }

  bool comesIntoView(Ref<Enemy> monster) {
    return play.waitUntil([&] { return monster->isRunning() && monster->onScreen(); }, 10);
  }

  bool goesWithin(Ref<Enemy> monster, float seconds) {
    // The Ref is tested first, since a monster that is not pooled may have been destroyed, and
    // then there is nothing left to ask.
    return play.waitUntil([&] { return !monster || !monster->isRunning(); }, seconds);
  }

  // A hedgehog has to open first, hence the many tries.
  bool diesUnderFire(Ref<Enemy> monster) {
    // The limit of 100 turns a monster that shots cannot kill into a plain false, where the loop
    // might otherwise go on until it left by itself.
    for (int shots = 0; shots < 100 && monster->isRunning() && !monster->death; ++shots) {
      shoot(play, monster->object(), kDeadly);
    }
    return monster->death;
  }

  bool hurtsAtATouch(Ref<Enemy> monster) {
    const Vec3 home = TestFlight::position();
    heroine().HP = 99;
    heroine().protectFor(0);
    const auto isHurt = [&] {
      // She is put back onto the monster each time the condition is tested, so one that moves
      // cannot slip away from her during the 2 s.
      heroine().object().setPosition(monster->object().position());
      return heroine().HP < 99;
    };
    const bool hurt = play.waitUntil(isHurt, 2);
    // Without this the monsters that follow would hurt her in earnest.
    heroine().protectFor(1e6);
    heroine().object().setPosition(home);
    return hurt;
  }

  Combi& sendInPair() {
    Combi& pair = spawn(loadTemplate("Monster/combi_WenziAndQingwa"), play["UnitManager"]).get<Combi>();
    // Waits until the pair has come left of x = 2.5, so that it is well into the field when a test
    // kills one half. It is an EXPECT because ASSERT macros work only in functions that return
    // void.
    EXPECT_TRUE(play.waitUntil([&] { return pair.object().position().x < 2.5f; }, 10));
    return pair;
  }

  TestFlight play;
};

TEST_F(Monsters, EverySpeciesComesIntoViewDiesOrHurtsAndGoesBothFreshAndReused) {
  // Gathered by path prefix, so a new monster template joins the test without being named here.
  std::vector<std::string> species = assets().paths("Monster/monster_");
  std::erase(species, "Monster/monster_loki");  // The rival stays until he is beaten or called off.
  // With no paths the loop below would do nothing and the test would pass without having checked a
  // thing.
  ASSERT_FALSE(species.empty());

  for (const std::string& path : species) {
    SCOPED_TRACE(path);
    Ref<Enemy> last;
    // The middle life ends without gunfire, so the pool gets the monster back once after a
    // shooting and once after a touch, and the third life shows what either has left behind.
    for (const bool underFire : {true, false, true}) {
      const Ref<Enemy> monster = sendIn(path);
      const bool isPooled = !monster->IsInBg;
      // Monsters of the scenery are exempt. For the others the pool must give back the very same
      // object, unless the last one no longer exists.
      ASSERT_TRUE(!last || !isPooled || monster == last) << "it is reused";
      last = monster;
      ASSERT_TRUE(comesIntoView(monster));

      if (underFire) {
        const bool isGas = monster->attacktype == AttackType::Meiqi;
        // Gas is the exception here: the shots must fail to kill it, so diesUnderFire has to come
        // back with false.
        EXPECT_EQ(diesUnderFire(monster), !isGas);
      } else {
        EXPECT_TRUE(hurtsAtATouch(monster));
        // These are not counted on to leave by themselves, so they are killed once the touch has
        // been checked.
        if (!isPooled || path == kKitten) monster->Die();
      }
      // A killed monster has 2 s to vanish, while one left alive gets 40 to cross the view and go.
      ASSERT_TRUE(goesWithin(monster, monster->death ? 2 : 40));
    }
  }
}

TEST_F(Monsters, OneKilledInMidActStartsItsNextLifeAsItDidItsFirst) {
  const auto stateOf = [](const Enemy& m) {
    // Some species keep their collider on a separate attack box. Each species named below needs a
    // box or a capsule there, because the pointer is used without a test.
    const Object& box = m.OtherAttackBox ? *m.OtherAttackBox : m.object();
    const Collider* collider = box.find<BoxCollider>();
    if (!collider) collider = box.find<CapsuleCollider>();
    const Vec3 place = m.object().localPosition();
    return std::tuple(place.x, place.y, m.rigibody->kinematic, collider->enabled(), m.HP, m.speed, m.fireTimer,
                      m.Attacking, m.IsRebound, m.fantan, m.ciweicanfire, m.pitifire, m.dajinyufire, m.CanJump);
  };
  for (const std::string name : {"ciwei", "bianfu", "bangchuixiong", "dazuibaeyu(2)", "fengniu", "huojianniao"}) {
    SCOPED_TRACE(name);
    const Ref<Enemy> monster = sendIn("Monster/monster_" + name);
    // Taken straight after the spawn, before a frame has passed, because the second life is
    // compared at the same moment.
    const auto fresh = stateOf(*monster);
    ASSERT_TRUE(comesIntoView(monster));
    // Gives it time in view to change its timers and flags, which the next life then has to put
    // back.
    play.wait(1.5);
    monster->Die();
    ASSERT_TRUE(goesWithin(monster, 2));

    ASSERT_EQ(sendIn("Monster/monster_" + name), monster);
    EXPECT_EQ(stateOf(*monster), fresh);
    despawn(monster->carrier());
  }
}

TEST_F(Monsters, EachLifeHasTheNumbersOfTheDifficultyThenChosen) {
  struct Case {
    Difficulty difficulty;
    float hp, fireRate, chances;
  };
  const Enemy& plain = loadTemplate("Monster/monster_feiyu").get<Enemy>();
  // Expected values are the template's times a factor. Easy comes twice running to catch a life
  // that scales figures already scaled: its HP would be 0.25 of the template's where 0.5 is
  // expected. The second Normal shows that Hard leaves nothing behind.
  for (const Case& c : {Case{Easy, 0.5f, 1 / 1.5f, 2}, Case{Easy, 0.5f, 1 / 1.5f, 2}, Case{Normal, 1, 1, 1},
                        Case{Hard, 1.3f, 1.2f, 0.5f}, Case{Normal, 1, 1, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.difficulty));
    // Has to come before sendIn, since a life takes its numbers from the difficulty chosen when it
    // starts.
    game().DL = c.difficulty;
    const Ref<Enemy> monster = sendIn("Monster/monster_feiyu");
    ASSERT_TRUE(comesIntoView(monster));
    EXPECT_FLOAT_EQ(monster->HP, plain.HP * c.hp);
    EXPECT_FLOAT_EQ(monster->fireRate, plain.fireRate * c.fireRate);
    EXPECT_FLOAT_EQ(monster->BulletSP, plain.BulletSP * c.chances);
    EXPECT_FLOAT_EQ(monster->DeadSP_Random, plain.DeadSP_Random * c.chances);
    // Leaves the monster with less HP than it began with, so the next life cannot pass by keeping
    // the old value.
    shoot(play, monster->object(), 1);
    despawn(monster->object());
  }
}

// Several hits a second must not pile up into a blot: the newest label is bright and on top, and the older ones have
// faded, the last before it risen well out of its way.
TEST_F(Monsters, OfHitLabelsInQuickSuccessionTheNewestStandsOut) {
  const Ref<Enemy> monster = sendIn("Monster/monster_feiyu");
  ASSERT_TRUE(comesIntoView(monster));
  // Four hits of 1 must not kill it, or there would be fewer than four labels.
  monster->HP = kDeadly;
  for (int hit = 0; hit < 4; ++hit) {
    if (hit > 0) play.wait(0.07);
    shoot(play, monster->object(), 1);
  }
  const auto labels = game().UiHit->children();
  ASSERT_EQ(labels.size(), 4u);
  // Age counts back from the last child, which is the newest: of 4 labels, age 0 is labels[3] and
  // age 3 is labels[0].
  const auto wordOf = [&](std::size_t age) -> Object& { return *labels[labels.size() - 1 - age]->findBelow("word"); };
  const auto alphaOf = [&](std::size_t age) { return wordOf(age).get<Label>().color.a; };

  EXPECT_FLOAT_EQ(alphaOf(0), 1) << "the newest, drawn last";
  for (std::size_t age = 1; age < labels.size(); ++age) EXPECT_LT(alphaOf(age), alphaOf(age - 1)) << age;
  EXPECT_LT(alphaOf(labels.size() - 1), 0.5f);
  EXPECT_GT(wordOf(1).localPosition().y, wordOf(0).localPosition().y + 30) << "in canvas pixels";
}

TEST_F(Monsters, AFrogWhoseMosquitoIsKilledFallsAndFightsOnFromTheGround) {
  Combi& pair = sendInPair();
  // a is the mosquito and b the frog that it carries.
  pair.a->get<Enemy>().Die();
  ASSERT_TRUE(play.waitUntil([&] { return !pair.isRunning(); }, 3));
  const auto left = play["UnitManager"].children();
  // The pair itself no longer counts among the children, so the one object left must be the frog,
  // now under a template of its own.
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]->templatePath(), "Monster/landed_frog");
  EXPECT_NEAR(left[0]->position().y, -1.55f, 0.2f);
}

TEST_F(Monsters, AMosquitoWhoseFrogIsKilledDivesButCarriesAgainInItsNextLife) {
  Combi& pair = sendInPair();
  const ObjectRef mosquito = pair.a;
  // Kept relative to the pair, because the pair itself moves and comes in anew in its next life.
  const Vec3 perch = mosquito->localPosition();
  pair.b->get<Enemy>().Die();
  ASSERT_TRUE(play.waitUntil([&] { return glm::distance(mosquito->position(), TestFlight::position()) < 0.5f; }, 4));
  ASSERT_TRUE(play.waitUntil([&] { return !pair.isRunning(); }, 2));

  // Unless the pool gives back the same pair, comparing the perch would say nothing about reuse.
  ASSERT_EQ(&sendInPair(), &pair);
  ASSERT_EQ(pair.a, mosquito);
  EXPECT_EQ(mosquito->localPosition(), perch);
  EXPECT_TRUE(play.waitUntil([&] { return !pair.isRunning(); }, 15)) << "a pair left alone goes too";
}

// Unlike any other shooter, it sends some shots back the way it came.
TEST_F(Monsters, AToadstoolPuffsItsSporesEveryWay) {
  const Ref<Enemy> toadstool = sendIn("Monster/monster_mogu");
  ASSERT_TRUE(comesIntoView(toadstool));
  toadstool->speed = 0;  // So that it stays to puff a few times.
  std::vector<Vec3> headings;
  std::set<const Object*> flying;
  play.waitUntil(
      [&] {
        std::set<const Object*> now;
        for (const Object* root : Scene::current().roots()) {
          if (root->templatePath() != "Shot/spore" || !root->isActive()) continue;
          now.insert(root);
          // A spore missing from the last look is a new one. Shots point along their local -X
          // axis, so an unturned one heads left, and turning that axis by the rotation gives the
          // heading.
          if (!flying.contains(root)) headings.push_back(root->rotation() * Vec3{-1, 0, 0});
        }
        // The set is replaced and not added to, so that an object which left and was spawned again
        // counts as another spore.
        flying = std::move(now);
        return headings.size() >= 8;
      },
      30);
  // The result of the wait above is not looked at, because this also tells how many spores there
  // were.
  ASSERT_GE(headings.size(), 8u);
  const auto any = [&](auto way) { return std::ranges::any_of(headings, way); };
  EXPECT_TRUE(any([](Vec3 v) { return v.x < 0; }) && any([](Vec3 v) { return v.x > 0; }));
  EXPECT_TRUE(any([](Vec3 v) { return v.y < 0; }) && any([](Vec3 v) { return v.y > 0; }));
}

}  // namespace
}  // namespace lark
