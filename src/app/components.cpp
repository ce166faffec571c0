/*
 * Gathers the component types of every module into one registry, built on the first call and
 * shared by all later ones. The modules are added in the order their handlers must run, so moving
 * a line changes behaviour.
 */
#include "app/components.h"

#include "bosses/components.h"
#include "core/components.h"
#include "frontend/components.h"
#include "hero/components.h"
#include "monsters/components.h"
#include "onemode/components.h"
#include "platform/engine.h"
#include "platform/scene/component_registry.h"
#include "publisher/components.h"
#include "stage/components.h"

namespace lark {

const ComponentRegistry& gameComponents() {
  // The lambda runs once, even if two threads make the first call together.
  static const auto registry = [] {
    auto all = std::make_unique<ComponentRegistry>();
    addPlatformComponents(*all);
    addPublisherComponents(*all);
    addStageComponents(*all);
    addOneModeComponents(*all);
    addBossComponents(*all);
    addMonsterComponents(*all);
    addHeroComponents(*all);
    addFrontendComponents(*all);
    addCoreComponents(*all);
    return all;
  }();
  return *registry;
}

}  // namespace lark
