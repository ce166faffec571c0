#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/system/log.h"

namespace lark {

class ApplicationLayer;
class AssetLibrary;
class ComponentRegistry;

struct EngineOptions {
  std::shared_ptr<const AssetLibrary> assets;
  const ComponentRegistry* components = nullptr;
  // Empty loads none.
  std::string scene = "Scene/start";
  std::uint32_t seed = 1;
  // Empty keeps the store in memory.
  std::string saveFile;
  // A headless engine opens no device.
  bool headless = true;
  // By default each template is built when it is first asked for, and a broken one is found only then. Building
  // them all before the first frame, or a few in each frame from the first on, means that no later frame stops for
  // one; the second is for a launch that should show something at once.
  enum class TemplateBuilding { onDemand, first, alongTheWay };
  TemplateBuilding templateBuilding = TemplateBuilding::onDemand;
  // The desktop has none.
  std::shared_ptr<ApplicationLayer> application;
  EventListener listener;
};

// One run of a game: its services, its scene and the order of a frame. Only one may exist at a time.
class Engine {
 public:
  // Builds the start scene but runs none of it, so the caller can still change it. Throws an AssetError.
  explicit Engine(EngineOptions options);
  ~Engine();

  void launch();
  // Everything but drawing.
  void frame(float realSeconds);

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};

// Adds the platform's own component types. A game adds its own after them.
void addPlatformComponents(ComponentRegistry& registry);

}  // namespace lark
