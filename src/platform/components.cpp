#include "platform/engine.h"
#include "platform/scene/component_registry.h"

namespace lark {

void addPlatformComponents([[maybe_unused]] ComponentRegistry& registry) {
  // Physics

  // Animation

  // Drawing

  // User interface

  // Sound
}

}  // namespace lark
