/*
 * Watches one monster at a time over bare ground until it has gone, and compares what it did with
 * the least expected of its species. clearField has to come first in a test, because it silences
 * the stage's own units and lays the ground that the jumpers need. live then sends the monster in
 * and does its measuring inside the condition that it waits on, so the heights are sampled as the
 * game runs. Each species lives twice in the same game, so that faults of reuse show as well.
 */
#include "hero/player.h"
#include "monsters/enemy.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/system/screen.h"
#include "test_game.h"

namespace lark {
namespace {

// What a monster did on screen in one life.
struct Life {
  bool seen = false;
  float climb = 0;  // Its longest rise.
  // Its deepest drop, measured from the highest point reached until then.
  float fall = 0;
};

// A battle with nothing in it but the heroine, who cannot be touched, and bare ground.
void clearField(TestGame& play) {
  play.startStage(1);
  play.wait(5);
  for (const char* name : {"UnitManager", "GroupUnit", "BGUnit", "BossUnit"}) play[name].hide();
  // The frog's sight is borrowed for its BoxCollider, and the lines below turn it into ground.
  Object& ground = instantiate(loadTemplate("Monster/monster_qingwa").findBelow("sight"));
  ground.tag = "Dimian";
  ground.layer = "ground";
  ground.setPosition({0, -2.2f, -7});
  auto& box = ground.get<BoxCollider>();
  box.center = {0, 0};
  // With its centre at y = -2.2 and a height of 1, the top on which monsters land is at -1.7, if
  // the object is not scaled.
  box.size = {40, 1};
  box.trigger = false;
  // Switched off and on again now that tag, layer and box are final, so that nothing read at
  // activation is left over from the frog.
  ground.hide();
  ground.show();
}

// Sends it in from where the spawner stands, and watches until it has gone.
Life live(TestGame& play, const std::string& name) {
  // UnitManager was hidden by clearField, so the monster gets a visible parent of its own at the
  // same place.
  Object& spawner = instantiate(loadTemplate("Monster/monster_gouguai").findBelow("marker"));
  spawner.setPosition(play["UnitManager"].position());
  Object& root = spawn(loadTemplate("Monster/monster_" + name), spawner);
  // Some templates carry the Enemy on their root, others on a child called "monster".
  const Ref<Enemy> monster = (root.find<Enemy>() ? root : *root.findBelow("monster")).get<Enemy>();
  Life life;
  // Both lie far outside the field, so the first sample replaces them.
  float lowest = 99, highest = -99;
  const auto gone = [&] {
    // Filled up at each check, so that she cannot be beaten before the monster has gone.
    heroine().HP = heroine().initHP;
    if (!monster || !monster->isRunning()) return true;
    // Heights reached out of view do not count, so a drop from above the screen is no fall.
    if (!monster->onScreen()) return false;
    const float y = monster->object().position().y;
    lowest = std::min(lowest, y);
    highest = std::max(highest, y);
    // For heights of 0, 2, -1 and 1 the climb is 2, from 0 to 2 and again from -1 to 1, and the
    // fall is 3, from 2 to -1.
    life = {true, std::max(life.climb, y - lowest), std::max(life.fall, highest - y)};
    return false;
  };
  EXPECT_TRUE(play.waitUntil(gone, 25));
  return life;
}

TEST(Species, EachComesIntoViewDoesItsThingAndLeavesInBothOfTwoLives) {
  struct Case {
    std::string name;
    std::string shot = {};
    // A limit of 0 is met by a monster that stays level, so such a row asks only that it be seen,
    // leave and fire the shot named, if there is one.
    float climb = 0, fall = 0;  // At least.
  };
  const Case cases[] = {
      {"yabaobao", "", 0.5f},
      {"qingwa", "", 1.5f},
      {"xiaohuohu", "Shot/foxfire", 1.5f},
      {"bangchuixiong", "", 2},
      {"bugou", "", 0.7f},
      {"tunshu", "", 1},
      {"luoshici", "", 0, 3},
      {"luoshi", "", 0, 2},
      {"tiaotiaojinyu", "Shot/spit", 1.5f},
      {"jianyu", "Effect/splash", 1},
      {"haidan"},
      {"baoligouyao", "Shot/bone"},
      {"gouguai", "Shot/falling"},
      {"dazuibaeyu"},
      {"dazuibaeyu(2)", "", 2},
      {"yeyaqun"},
      {"yeya"},
      {"maotuanmianyang", "Shot/wool"},
      {"fengniu"},
      {"feishu"},
      {"yanshu"},
      {"meiqi"},
      {"huojianniao", "Shot/spark_down"},
      {"ciwei", "Shot/aimed_needle"},
      {"ciwei_boss", "Shot/aimed_needle"},
      {"xiguaxiong", "Shot/seed"},
      {"lantuzi", "Shot/homing"},
      {"hongtuzi", "Shot/dynamite"},
      {"she", "Shot/venom"},
      {"juxi", "Shot/foxfire"},
      {"piti", "Shot/bubble"},
      {"dajinyu", "Shot/aimed"},
      {"dianman", "Shot/zap"},
      {"midaiwu", "Shot/whirling"},
      {"bianfu", "Shot/floating"},
  };
  TestGame play;
  clearField(play);
  for (const Case& c : cases) {
    // Only the label differs. The second round is a reuse because the first has just given the
    // monster back.
    for (const char* which : {" fresh", " reused"}) {
      SCOPED_TRACE(c.name + which);
      // Empties the log, so that a shot from an earlier life cannot stand in for one missing from
      // this life.
      play.events.take(EventKind::spawn);
      const Life life = live(play, c.name);
      EXPECT_TRUE(life.seen);
      EXPECT_GE(life.climb, c.climb);
      EXPECT_GE(life.fall, c.fall);
      EXPECT_TRUE(c.shot.empty() || play.events.count(EventKind::spawn, c.shot) > 0);
    }
  }
}

TEST(Species, TheRagDogBouncesWithinTheScreen) {
  TestGame play;
  clearField(play);
  Object& spawner = instantiate(loadTemplate("Monster/monster_gouguai").findBelow("marker"));
  spawner.setPosition(play["UnitManager"].position() + Vec3{-4, -1.4f, 0});  // It comes on higher by itself.
  for (int life = 0; life < 6; ++life) {
    SCOPED_TRACE(life);
    const Ref<Enemy> dog = spawn(loadTemplate("Monster/monster_bugou"), spawner).get<Enemy>();
    int framesAbove = 0;
    const auto gone = [&] {
      if (!dog || !dog->isRunning()) return true;
      // Screen heights grow upwards, so a y beyond the screen's height is above its top edge.
      if (mainCamera().worldToScreen(dog->object().position()).y > screen().size().y) ++framesAbove;
      return false;
    };
    ASSERT_TRUE(play.waitUntil(gone, 25));
    EXPECT_GE(dog->bugounum, 3);
    EXPECT_EQ(framesAbove, 0);
  }
}

TEST(Species, TheSwordfishLeapsAgainAtAnyFrameRate) {
  for (const int fps : {20, 60, 240}) {
    HeadlessOptions options;
    options.fps = fps;
    // Each frame rate has a game to itself, so the splashes counted below come from one life.
    TestGame play(options);
    clearField(play);
    // The splashes stand for the leaps: 5 / 1.7 is just under 3 and 5 / 1 is 5, which gives the
    // bounds.
    live(play, "jianyu");
    // Five seconds of leaps that last from 1 to 1.7 s.
    EXPECT_THAT(play.events.count(EventKind::spawn, "Effect/splash"), testing::AllOf(testing::Ge(3), testing::Le(5)))
        << fps;
  }
}

}  // namespace
}  // namespace lark
