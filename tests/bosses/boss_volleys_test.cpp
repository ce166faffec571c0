#include <numeric>

#include "bosses/brain/boss.h"
#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "hero/player.h"
#include "platform/render/sprite.h"
#include "test_game.h"

namespace lark {
namespace {

using enum BossAction;

// A boss alone in the sky of its stage, in the midst of its fight. Its brain is then switched off, and the last
// attack that it chose is left to run out, so that it does only what a test asks of it.
struct Duel {
  static constexpr double kEntrance = 5, kLongestAttack = 8;

  Duel(int stage, std::string_view boss) {
    play.startEmptyStage(stage);
    brain = spawnUnder(loadTemplate(boss), game().bossUnit->object()).get<Boss>();
    play.wait(kEntrance);
    brain->setEnabled(false);
    play.wait(kLongestAttack);
    play.events.clear();
  }

  Enemy_boss& body() const { return brain->body(); }

  TestGame play{{.invulnerable = true}};
  Ref<Boss> brain;
};

int countOf(const std::vector<std::string>& spawned, const std::vector<std::string>& paths) {
  return std::accumulate(paths.begin(), paths.end(), 0, [&](int sum, const std::string& path) {
    return sum + static_cast<int>(std::ranges::count(spawned, path));
  });
}

// Attack01 of the stove dog picks one of two volleys by chance, so an attack is made until its volley comes.
TEST(BossVolleys, EachOfTheFiveIsAnAttackOfItsBossAndFiresAllItsShots) {
  struct Case {
    int stage;
    const char* boss;
    BossAction attack;
    const char* volley;
    int volleys;
    std::vector<std::string> shots;
    int fired;
  };
  for (const Case& c : {
           Case{1, "Monster/boss_maotouying", Skill01, "Volley/owl_feathers", 1, {"Shot/feather", "Shot/aimed_sp"}, 5},
           Case{3, "Monster/boss_judamaoyouling", Skill01, "Volley/ghost_markers", 1, {"Shot/marked_wisp"}, 5},
           Case{5, "Monster/boss_nuanlugou", Attack01, "Volley/stove_dog_fans", 1, {"Shot/coal"}, 10},
           Case{6, "Monster/boss_boli", Skill01, "Volley/watchdog_trident", 20, {"Shot/yap", "Shot/aimed_sp"}, 60},
           Case{
               15, "Monster/boss_boli(5_3)", Skill01, "Volley/watchdog_trident", 20, {"Shot/yap", "Shot/aimed_sp"}, 60},
           Case{23,
                "Monster/boss_hema",
                Skill02,
                "Volley/hippo_watermelons",
                1,
                {"Shot/watermelon", "Shot/watermelon_sp"},
                6},
       }) {
    SCOPED_TRACE(c.boss);
    Duel duel(c.stage, c.boss);
    constexpr int kTries = 10;
    constexpr double kLongestVolley = 6;
    std::vector<std::string> spawned;
    for (int attack = 0; attack < kTries && !std::ranges::count(spawned, c.volley); ++attack) {
      duel.play.events.clear();
      duel.body().perform(c.attack);
      duel.play.wait(kLongestVolley);
      spawned = duel.play.events.all(EventKind::spawn);
    }
    EXPECT_EQ(std::ranges::count(spawned, c.volley), c.volleys);
    EXPECT_EQ(countOf(spawned, c.shots), c.fired);
  }
}

// Its marks show for three seconds where its shots will go, follow her until each shot leaves, and go with it.
TEST(BossVolleys, TheGiantCatGhostsMarksAimAtHerUntilTheirShotsLeave) {
  Duel duel(3, "Monster/boss_judamaoyouling");
  duel.body().perform(Skill01);
  duel.play.frame();
  Object* marks = nullptr;
  duel.body().object().forTree([&](Object& each) {
    if (each.templatePath() == "Volley/ghost_markers" && each.isActive()) marks = &each;
  });
  ASSERT_TRUE(marks);
  const auto shown = [&] {
    std::vector<Object*> points;
    for (Object* point : marks->children()) {
      if (point->isActive() && point->get<Sprite>().enabled()) points.push_back(point);
    }
    return points;
  };
  const auto aimsAtHer = [](const Object& point) {
    const Vec3 toHer = glm::normalize(heroine().object().position() - point.position());
    return glm::dot(point.rotation() * Vec3{-1, 0, 0}, toHer) > 0.999f;
  };

  for (const Vec3 she : {Vec3{-2, 1.2f, kPlayDepth}, Vec3{-1, -1, kPlayDepth}}) {
    heroine().object().setPosition(she);
    duel.play.wait(1.2);
    ASSERT_EQ(shown().size(), 5u);
    for (const Object* point : shown()) EXPECT_TRUE(aimsAtHer(*point)) << point->name;
  }
  duel.play.wait(1.4);
  EXPECT_EQ(shown().size(), 2u) << "the middle mark and the next two have fired";
  duel.play.wait(0.5);
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(duel.play.events.count(EventKind::spawn, "Shot/marked_wisp"), 5);
}

}  // namespace
}  // namespace lark
