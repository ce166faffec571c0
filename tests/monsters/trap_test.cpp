#include "monsters/trap.h"

#include "core/game.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "stage/bg_unit.h"
#include "test_game.h"

namespace lark {
namespace {

constexpr Vec3 kInView{2, 1, -7};

struct Traps : testing::Test {
  Traps() {
    play.startStage(1);
    play.wait(3);
  }

  TestGame play;
};

TEST_F(Traps, AStoneSplitsOnceAndComesBackWhole) {
  const ObjectRef stone = spawnAt(loadTemplate("Trap/rolling_stone"), kInView);
  play.wait(0.2);
  EXPECT_LT(stone->position().x, kInView.x);
  Trap& trap = stone->get<Trap>();
  trap.FenLie = 3;
  trap.FenLieObject = loadTemplate("Trap/ice_chip");
  const std::size_t before = game().bgUnit->object().children().size();
  stone->get<Sprite>().setEnabled(false);  // As the blink of the last hit leaves it.
  trap.Die();
  trap.Die();
  EXPECT_EQ(game().bgUnit->object().children().size(), before + 3);

  ASSERT_EQ(&spawn(loadTemplate("Trap/rolling_stone")), &*stone);
  EXPECT_FALSE(trap.death);
  EXPECT_TRUE(stone->get<Sprite>().enabled());
  EXPECT_TRUE(stone->get<CapsuleCollider>().enabled());
}

TEST_F(Traps, EachGoesAwayOnceItHasLeftTheView) {
  for (const std::string name : {"thorns", "cog", "log", "chestnut", "hay_roll", "window", "cat_paw", "steam_pipe",
                                 "net", "kennel", "monster_pipe", "ambush", "nest", "ice_block", "vine", "wind_Up"}) {
    const ObjectRef trap = spawnAt(loadTemplate("Trap/" + name), kInView);
    play.wait(0.2);
    ASSERT_TRUE(trap) << name;
    trap->moveBy({-20, 0, 0});
    EXPECT_TRUE(play.waitUntil([&] { return !trap; }, 4)) << name;
  }
}

TEST_F(Traps, AVolleyFiresAllItsShotsAndEnds) {
  struct Case {
    std::string name;
    int shots;
  };
  for (const Case& c : {Case{"fan", 5}, Case{"ring", 12}, Case{"spiral", 36}, Case{"burst", 4}, Case{"rain", 7},
                        Case{"wall", 11}, Case{"feathers", 5}, Case{"markers", 5}, Case{"two_fans", 10},
                        Case{"trident", 3}, Case{"to_heroine", 1}}) {
    const auto fired = [&] {
      return std::ranges::count_if(play.events.all(EventKind::spawn), [](auto& path) { return path.starts_with("Shot/aimed"); });
    };
    for (int life = 0; life < 2; ++life) {
      game().bgUnit->SupInitBgStop = true;
      const auto before = fired();
      const ObjectRef volley = spawnAt(loadTemplate("Volley/" + c.name), kInView);
      EXPECT_TRUE(play.waitUntil([&] { return !volley || !volley->isActive(); }, 7)) << c.name;
      EXPECT_EQ(fired() - before, c.shots) << c.name;
    }
  }
}

}  // namespace
}  // namespace lark
