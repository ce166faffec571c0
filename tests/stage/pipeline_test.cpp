/*
 * Runs a PipelineManager in a small world built from text, through a start, a stop, a second start
 * and a reset, and counts the pipes it holds.
 */
#include "stage/pipeline.h"

#include "platform/test_world.h"

namespace lark {
namespace {

TEST(PipelineManager, MakesThreePipesAndReusesThemAfterAStop) {
  TestWorld world(R"(Pipe/it: {Pipeline: {speed: -1, min: 1, max: 2}}
Scene/start: {children: {pipes: {PipelineManager: {template: Pipe/it}}}})",
                  [](ComponentRegistry& registry) {
                    // The scene text names components by these strings, so both have to be
                    // registered for it to load.
                    registry.add<PipelineManager>("PipelineManager");
                    registry.add<Pipeline>("Pipeline");
                  });
  PipelineManager& manager = world["pipes"].get<PipelineManager>();
  manager.StartRun();
  world.run(3);
  ASSERT_EQ(manager.pipelines.size(), 2u);
  const Object& first = manager.pipelines[0]->object();
  world.run(3);
  manager.Stop();
  world.run(2);
  EXPECT_NEAR(first.position().x, -1, 0.1f);  // A second into its second lap.

  manager.StartRun();
  world.run(4.5f);
  // Still three after the second start, so the earlier pipes were used again.
  EXPECT_EQ(world["pipes"].children().size(), 3u);
  manager.Init();
  // The children are counted after one more frame, which gives their removal time to take effect.
  world.frames(1);
  EXPECT_TRUE(world["pipes"].children().empty());
}

}  // namespace
}  // namespace lark
