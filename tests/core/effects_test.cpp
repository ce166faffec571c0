/*
 * Spawns an effect built from a line of components and watches when it ends, or for the rain, when
 * it falls. The camera at the origin in x lets a test move an effect in and out of view by its x
 * alone.
 */
#include "core/effects.h"

#include "core/components.h"
#include "platform/test_world.h"

namespace lark {
namespace {

TestWorld effectWith(const std::string& components) {
  return TestWorld("Effect/it: {" + components + R"(}
Scene/start: {children: {camera: {position: [0, 0, -10], Camera: {}}}})",
                   addCoreComponents);
}

TEST(Lifetimes, EachEndsItsObjectOnTime) {
  struct Case {
    const char* components;
    float seconds;
  };
  for (const Case& c :
       {Case{"Movebullet: {}", 3}, Case{"Deleteme: {CanDeleteTime: 1}", 3}, Case{"Pool_Del: {delTime: 1}", 1}}) {
    TestWorld world = effectWith(c.components);
    // The second life shows that the count starts over for the next spawn from the same template.
    for (int life = 0; life < 2; ++life) {
      const ObjectRef effect = spawn(loadTemplate("Effect/it"));
      world.run(c.seconds - 0.1f);
      EXPECT_TRUE(effect && effect->isActive()) << c.components;
      world.run(0.2f);
      // Either ending will do: the reference has become null, or the object is merely inactive.
      EXPECT_FALSE(effect && effect->isActive()) << c.components;
    }
  }
}

TEST(Lifetimes, TimeOffScreenAddsUpOnceTheObjectHasBeenSeen) {
  TestWorld world = effectWith("InCamDelObj: {}");
  const ObjectRef effect = spawn(loadTemplate("Effect/it"));
  struct Stay {
    float x, seconds;
  };
  // The first 20 s off screen do not count, as it has not been seen yet. After that 3 + 1.9 = 4.9
  // s leave it alive, and 0.2 s more take it past 5, despite the 5 s in view between.
  for (const Stay& stay : {Stay{9, 20}, Stay{0, 1}, Stay{9, 3}, Stay{0, 5}, Stay{-9, 1.9f}}) {
    ASSERT_TRUE(effect);
    effect->setPosition({stay.x, 0, -7});
    world.run(stay.seconds);
  }
  EXPECT_TRUE(effect);
  world.run(0.2f);
  EXPECT_FALSE(effect);
}

TEST(Rain, HoldsOffAndFallsByTurns) {
  TestWorld world = effectWith("Particles: {}, EF_xiayu: {Times: 10}");
  const EF_xiayu& rain = spawn(loadTemplate("Effect/it")).get<EF_xiayu>();
  world.run(5);
  for (const bool falling : {false, true, false, true}) {
    EXPECT_EQ(rain.isplay, falling);
    world.run(10);
  }
}

}  // namespace
}  // namespace lark
