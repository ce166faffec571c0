#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/audio/audio_source.h"
#include "platform/engine.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/canvas.h"
#include "platform/render/particles.h"
#include "platform/render/sprite.h"
#include "platform/render/trail.h"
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
  registry.add<Camera>("Camera");
  registry.add<Canvas>("Canvas");
  registry.add<Sprite, Graphic>("Sprite");
  registry.add<Particles, Graphic>("Particles");
  registry.add<Trail, Graphic>("Trail");

  // User interface

  // Sound
  registry.add<AudioSource>("AudioSource");
}

}  // namespace lark
