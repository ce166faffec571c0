/*
 * Times the engine's physics against a bare loop over the same circles. scatter makes one list of
 * shots and targets; runBench spawns a scene object for each circle and times the engine, then
 * times stepBare on the list itself. Both sides use the same speeds, step length and wrapping,
 * which is what makes their times and overlap sums comparable.
 */
#include "playtest/bench.h"

#include <algorithm>
#include <chrono>

#include "platform/assets/asset_library.h"
#include "platform/engine.h"
#include "platform/scene/component_registry.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr int kSteps = 1000;
constexpr int kTargets = 100;
constexpr Vec2 kField{8, 4.5f};
// kAssets repeats these radii for the colliders, so change both together.
constexpr float kShotRadius = 0.05f, kTargetRadius = 0.15f;

constexpr const char* kAssets = R"(
Settings/layers: {shot: [target], target: []}
Scene/start: {}
Shot: {layer: shot, CapsuleCollider: {radius: 0.05}, Drifter: {}}
Target: {layer: target, CapsuleCollider: {radius: 0.15}, Drifter: {}}
)";

// Shifts by one field width at most, so a single move must be shorter than 8. 8.5 becomes 0.5, and
// -0.25 becomes 7.75.
float wrapped(float x) { return x >= kField.x ? x - kField.x : x < 0 ? x + kField.x : x; }

struct Drifter : Component {
  float speed = 0;
  long* overlaps = nullptr;

  void onStep(float dt) override {
    Vec3 position = object().position();
    position.x = wrapped(position.x + speed * dt);
    object().setPosition(position);
  }
  void onTriggerStay(Collider&) override {
    // Only shots are given a counter, so a touching pair is not counted a second time from the
    // target's side.
    if (overlaps) ++*overlaps;
  }
};

struct Circle {
  Vec2 center;
  float radius, speed;
  bool isShot;
};

// Returns the number of overlaps.
int stepBare(std::vector<Circle>& circles, float dt) {
  for (Circle& circle : circles) circle.center.x = wrapped(circle.center.x + circle.speed * dt);
  // Ordered by left edge, so the inner loop can stop at the first circle that begins beyond the
  // right edge of `a`: all later ones begin further right still.
  std::ranges::sort(circles, {}, [](const Circle& circle) { return circle.center.x - circle.radius; });
  int overlaps = 0;
  for (auto a = circles.begin(); a != circles.end(); ++a) {
    for (auto b = a + 1; b != circles.end() && b->center.x - b->radius <= a->center.x + a->radius; ++b) {
      if (a->isShot == b->isShot) continue;
      const Vec2 apart = a->center - b->center;
      const float reach = a->radius + b->radius;
      // Compares squares, which spares a square root; touching exactly counts as an overlap.
      overlaps += glm::dot(apart, apart) <= reach * reach;
    }
  }
  return overlaps;
}

std::vector<Circle> scatter(int shots) {
  std::vector<Circle> circles;
  for (int i = 0; i < shots + kTargets; ++i) {
    const Vec2 center{randomFloat(0, kField.x), randomFloat(0, kField.y)};
    circles.push_back(i < shots ? Circle{center, kShotRadius, randomFloat(2, 4), true}
                                : Circle{center, kTargetRadius, -1, false});
  }
  return circles;
}

template <class Step>
double medianMilliseconds(Step step) {
  std::vector<double> times(kSteps);
  for (double& time : times) {
    const auto start = std::chrono::steady_clock::now();
    step();
    time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  std::ranges::sort(times);
  // Of 1000 sorted times this is index 500, the upper of the two in the middle.
  return times[times.size() / 2];
}

}  // namespace

BenchResult runBench(int shots, std::uint32_t seed, EventListener listener) {
  ComponentRegistry registry;
  addPlatformComponents(registry);
  registry.add<Drifter>("Drifter");
  Engine engine(
      {.assets = AssetLibrary::fromText(kAssets), .components = &registry, .seed = seed, .listener = listener});
  engine.launch();

  BenchResult result;
  // Spawning only reads this list, so stepBare later starts from the positions the objects started
  // from.
  std::vector<Circle> circles = scatter(shots);
  for (const Circle& circle : circles) {
    auto& drifter = spawnAt(loadTemplate(circle.isShot ? "Shot" : "Target"), Vec3{circle.center, 0}).get<Drifter>();
    drifter.speed = circle.speed;
    if (circle.isShot) drifter.overlaps = &result.overlaps;
  }

  const float dt = gameClock().stepLength();
  result.msPerStep = medianMilliseconds([&] { engine.frame(dt); });
  result.floorMsPerStep = medianMilliseconds([&] { result.floorOverlaps += stepBare(circles, dt); });
  result.gameSeconds = gameClock().now();
  return result;
}

}  // namespace lark
