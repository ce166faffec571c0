/*
 * Owns the services of a run and drives them through each frame in a fixed order. Time and input
 * come first, then as many physics steps as the clock asks for, then the once-a-frame handlers,
 * and last the removals, late starts and sound. The services are members of one struct, so they
 * are built from top to bottom and destroyed from bottom to top.
 */
#include "platform/engine.h"

#include <chrono>

#include "platform/assets/asset_library.h"
#include "platform/assets/templates.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/scene/pool.h"
#include "platform/scene/scene.h"
#include "platform/scene/sequencer.h"
#include "platform/system/bridge.h"
#include "platform/system/clock.h"
#include "platform/system/crash_reporter.h"
#include "platform/system/screen.h"
#include "platform/system/store.h"
#include "platform/ui/captions.h"
#include "platform/ui/focus.h"
#include "platform/ui/pointer_router.h"

namespace lark {
namespace {

// Little enough to leave a frame room at 300 a second.
constexpr std::chrono::microseconds kTemplateTimeInAFrame{1500};

}  // namespace

// In order of construction: each may use those above it.
struct Engine::Services {
  explicit Services(EngineOptions given) : options(std::move(given)) {}
  // Runs while all the members still exist. Without it the scene's objects would go only after the
  // pool and the sequencer, which are declared below the scene and so are destroyed before it.
  ~Services() { scene.clear(); }

  // Has to stay first, since the initializers below read from it.
  EngineOptions options;
  Log log{options.listener};
  LocalCrashReporter crashReporter{options.saveFile};
  Store store{options.saveFile};
  Bridge bridge{options.application};
  Clock clock;
  Cameras cameras;
  WarmUps warmUps;
  Screen screen;
  Input input{options.assets->entryOrNull("Settings/input")};
  Templates templates{options.assets, *options.components};
  Audio audio{*options.assets, !options.headless};
  Captions captions{*options.assets};
  PointerRouter pointerRouter;
  Focus focus;

  Physics physics{*options.assets};
  Scene scene{*options.components};
  Pool pool;
  Sequencer sequencer;
};

Engine::Engine(EngineOptions options) : services_(std::make_unique<Services>(std::move(options))) {
  Services& s = *services_;
  // Seeded before the scene is built, so that random numbers drawn while building also follow from
  // the seed.
  seedRandom(s.options.seed);
  if (!s.options.scene.empty()) s.scene.load(s.templates.buildScene(s.options.scene));
  if (s.options.templateBuilding == EngineOptions::TemplateBuilding::first) s.templates.buildAll();
}

// Defined here because the header only declares Services, and a unique_ptr can't delete an
// incomplete type.
Engine::~Engine() = default;

void Engine::launch() { services_->scene.launch(); }

void Engine::frame(float realSeconds) {
  Services& s = *services_;
  s.clock.beginFrame(realSeconds);
  s.input.beginFrame(s.clock.realDelta());
  s.bridge.deliverMessages();
  s.pointerRouter.update();
  s.focus.update();

  // Step handlers may run several times in a frame or not at all, so they can't count on one call
  // for each drawn frame.
  while (s.clock.beginStep()) {
    s.scene.run(Handler::Step, s.clock.delta());
    s.physics.step(s.clock.delta());
    s.clock.endStep();
  }

  const float dt = s.clock.delta();
  s.scene.run(Handler::Frame, dt);
  s.sequencer.resumeDue();
  s.scene.run(Handler::Animate, dt);
  s.scene.run(Handler::AfterFrame, dt);

  // Returns and removals wait until the handlers above have run.
  s.pool.returnDue();
  s.scene.destroyDue();
  s.scene.runPendingStarts();  // So that nothing is drawn before it has placed itself.
  s.audio.update();
  // 1500 microseconds is less than half of the 3333 that a frame has at 300 a second.
  if (s.options.templateBuilding == EngineOptions::TemplateBuilding::alongTheWay) {
    s.templates.buildFor(kTemplateTimeInAFrame);
  }
}

}  // namespace lark
