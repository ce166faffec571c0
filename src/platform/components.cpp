#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/scene/component_registry.h"

namespace lark {

void addPlatformComponents(ComponentRegistry& registry) {
  // Physics
  registry.add<Body>("Body");
  registry.add<BoxCollider, Collider>("BoxCollider");
  registry.add<CapsuleCollider, Collider>("CapsuleCollider");

  // Animation
  registry.add<Animator, ClipPlayer>("Animator");
  registry.add<Figure, ClipPlayer>("Figure");

  // Drawing

  // User interface

  // Sound
  registry.add<AudioSource>("AudioSource");
}

}  // namespace lark
