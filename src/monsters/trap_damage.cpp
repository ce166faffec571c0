/*
 * Helps pieces that can be shot: it picks out the heroine's shots by their tag, flickers or
 * switches sprites, and removes pieces or leaves new ones in the stage. The flicker runs on as a
 * sequence after `startBlink` has returned, so the `HP` passed in must live as long as the piece.
 */
#include "monsters/trap_damage.h"

#include "core/game.h"
#include "hero/element.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "platform/script.h"
#include "stage/bg_unit.h"

namespace lark {
namespace {

// `blink` is taken by value because the caller's array may be gone before the first wait ends.
// Times of 0.03, 0.02 and 0.01 give off, on and off, and after 0.06 seconds `HP` decides.
Sequence flicker(Sprite& sprite, const float* HP, Blink blink) {
  bool shown = false;
  for (const float seconds : blink) {
    sprite.setEnabled(shown);
    shown = !shown;
    co_await Wait{seconds};
  }
  sprite.setEnabled(*HP > 0);
}

}  // namespace

const Element* heroShotOf(const Collider& collider) {
  const Object& other = collider.object();
  return other.tag == "BulletPlayer" ? other.find<Element>() : nullptr;
}

void startBlink(Component& piece, const float& HP, const Blink& blink) {
  if (Sprite* sprite = piece.object().find<Sprite>()) piece.startSequence(flicker(*sprite, &HP, blink));
}

void setSpriteShown(Object& object, bool shown) {
  if (Sprite* sprite = object.find<Sprite>()) sprite->setEnabled(shown);
}

void vanish(Object& piece) {
  setCollidersEnabled(piece, false);
  piece.destroy();
}

void leaveInStage(ObjectRef piece, Vec3 position) { instantiate(piece, game().bgUnit->object()).setPosition(position); }

}  // namespace lark
