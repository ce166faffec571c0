/*
 * Fills a registry with the platform's component types, each under a name spelled like its C++
 * type. Where more types follow the first in the angle brackets, they go to the registry with it,
 * as Collider does for both collider shapes. An engine builds its start scene in its constructor,
 * with the registry from its options, so the registry has to be filled before the engine is made.
 */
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
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/slider.h"
#include "platform/ui/touch_stick.h"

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
  registry.add<Rect>("Rect");
  registry.add<Image, Graphic>("Image");
  registry.add<Label, Graphic>("Label");
  registry.add<Slider>("Slider");
  // These four are listed with Touchable as well as Graphic, while Image and Label have Graphic
  // alone.
  registry.add<Button, Touchable, Graphic>("Button");
  registry.add<Mask, Touchable, Graphic>("Mask");
  registry.add<ScrollBar, Touchable, Graphic>("ScrollBar");
  registry.add<TouchStick, Touchable, Graphic>("TouchStick");

  // Sound
  registry.add<AudioSource>("AudioSource");
}

}  // namespace lark
