/*
 * Launches an engine on a test's YAML and steps it by hand.
 */
#include "platform/test_world.h"

#include <cmath>

#include "platform/assets/asset_library.h"

namespace lark {

TestWorld::TestWorld(const std::string& yaml, void (*addComponents)(ComponentRegistry&), EngineOptions options) {
  addPlatformComponents(registry_);
  if (addComponents) addComponents(registry_);
  if (!options.assets) options.assets = AssetLibrary::fromText(yaml);
  options.components = &registry_;
  options.listener = [this](EventKind kind, std::string_view detail) { events.add(kind, detail); };
  engine_.emplace(std::move(options));
  engine_->launch();
}

TestWorld::~TestWorld() {
  // The engine goes first, so that faults from its own teardown are counted too.
  engine_.reset();
  EXPECT_THAT(events.all(EventKind::fault), testing::IsEmpty());
}

void TestWorld::frames(int count, float seconds) {
  for (int i = 0; i < count; ++i) engine_->frame(seconds);
}

// Rounded to the nearest, since a quotient just under 10 would lose a frame if it were cut.
void TestWorld::run(float seconds) { frames(static_cast<int>(std::lround(seconds / 0.02f))); }

}  // namespace lark
