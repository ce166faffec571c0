#include "app/components.h"

#include "platform/engine.h"
#include "platform/scene/component_registry.h"

namespace lark {

const ComponentRegistry& gameComponents() {
  static const auto registry = [] {
    auto all = std::make_unique<ComponentRegistry>();
    addPlatformComponents(*all);
    return all;
  }();
  return *registry;
}

}  // namespace lark
