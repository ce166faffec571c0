#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/scene/component_registry.h"

namespace lark {

void addPlatformComponents(ComponentRegistry& registry) {
  // Physics

  // Animation

  // Drawing

  // User interface

  // Sound
  registry.add<AudioSource>("AudioSource");
}

}  // namespace lark
