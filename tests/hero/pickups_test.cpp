#include "core/game.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "test_game.h"

namespace lark {
namespace {

struct Battle : TestGame {
  Battle() {
    startEmptyStage(1, Difficulty::Normal);
    wait(kStartSeconds);
  }

  ObjectRef drop(std::string_view path, Vec3 fromHer) {
    return spawnAt(loadTemplate(path), heroine().object().position() + fromHer);
  }

  // It drifts into the reach of its probe, well clear of her own body.
  void collect(std::string_view path) {
    const ObjectRef item = drop(path, {1.2f, 0.7f, 0});
    EXPECT_TRUE(waitUntil([&] { return !item; }, 4)) << path;
  }

  static constexpr double kStartSeconds = 4;
};

template <Upgrade upgrade>
int levelOf() {
  return heroine().levels[upgrade];
}

int score() { return game().score_Weapon; }
int hp() { return static_cast<int>(heroine().HP); }
int attribute() { return heroine().mainWeapon(Weapon::Bullet01).attribute; }

TEST(PickUps, EachFliesToHerAndGrantsItsEffect) {
  struct Case {
    const char* name;
    int (*measure)();
    int expected;
  };
  const Case cases[] = {
      {"score_1", score, 1},
      {"score_2", score, 3},
      {"score_5", score, 8},
      {"HP", hp, 2},
      {"HP", hp, 2},  // No more than her most.
      {"InitHP", hp, 3},
      {"InitHP", levelOf<Upgrade::Hp>, 2},
      {"InitSP", levelOf<Upgrade::Sp>, 1},
      {"A_a1", attribute, 1},
      {"A_a2", attribute, 2},
      {"A_a3", attribute, 3},
      {"A_a4", attribute, 4},
      {"Skill01", levelOf<Upgrade::Skill01>, 1},
      {"Skill02", levelOf<Upgrade::Skill02>, 1},
      {"Skill03", levelOf<Upgrade::Skill03>, 1},
      {"Skill04", levelOf<Upgrade::Skill04>, 1},
      {"Zhuaji", levelOf<Upgrade::Melee>, 1},
  };
  Battle play;
  heroine().HP = 1;
  for (const Case& c : cases) {
    play.collect(std::string("Porp/prop_") + c.name);
    EXPECT_EQ(c.measure(), c.expected) << c.name;
  }
}

TEST(PickUps, ExperienceRaisesTheWeaponInHandAndCountsTowardItsNextLevel) {
  Battle play;
  for (const int level : {1, 2, 2, 3, 3}) {
    play.collect("Porp/prop_Bullet_A_a");
    EXPECT_EQ(levelOf<Upgrade::Bullet01>(), level);
  }
  play.press("L");
  for (const int level : {0, 1, 1, 2, 2, 2, 3}) {
    play.collect("Porp/prop_Bullet_A_a");
    EXPECT_EQ(levelOf<Upgrade::Bullet02>(), level);
  }
  EXPECT_EQ(levelOf<Upgrade::Bullet04>(), 0);
}

TEST(PickUps, OneThatSheMissesDriftsAway) {
  Battle play;
  const ObjectRef coin = play.drop("Porp/prop_score_1", {1, 1.4f, 0});
  EXPECT_TRUE(play.waitUntil([&] { return !coin->isActive(); }, 7));
  EXPECT_EQ(score(), 0);
}

}  // namespace
}  // namespace lark
