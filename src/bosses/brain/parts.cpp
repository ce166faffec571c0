/*
 * Settles what the heroine's shots do to a piece of a boss. A trigger counts only if it carries an
 * Element and the BulletPlayer tag; the piece then either sends the shot back or, if its guards
 * let the hit through, blinks and loses HP until Die removes it. In every frame it can also copy
 * another object's local place and turn.
 */
#include "bosses/brain/parts.h"

#include "bosses/body/enemy_boss.h"
#include "bosses/rebound.h"
#include "hero/element.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "platform/script.h"

namespace lark {
namespace {

Sequence blink(Parts& part) {
  const Ref<Sprite> look = (part.WhiteOBJ ? *part.WhiteOBJ : part.object()).find<Sprite>();
  if (!look) co_return;
  look->setEnabled(false);
  co_await Wait{0.03};
  look->setEnabled(true);
  co_await Wait{0.02};
  look->setEnabled(false);
  co_await Wait{0.01};
  // Read only now, so a piece that has run out of HP meanwhile stays hidden.
  look->setEnabled(part.HP > 0);
}

}  // namespace

void Parts::describe(Schema& s) {
  FIELDS(s, HP, IsRebound, IsSpDef, WUDI, NoBullet, Rebound_Bullet_tavo01, Rebound_Bullet_tavo02, Rebound_Bullet_tavo04,
         Rebound_Bullet_tavo_sk01, baba, ToMoveObject, WhiteOBJ, DeadEffect, DeadEfDian);
  METHODS(s, Die);
}

void Parts::onTriggerEnter(Collider& other) {
  const auto* shot = other.object().find<Element>();
  if (!shot || other.object().tag != "BulletPlayer") return;
  if (IsRebound) {
    if (baba) baba->get<Enemy_boss>().NoHit = true;
    if (const ObjectRef returned = reboundOf(*this, shot->side)) spawnAt(returned, other.object());
    return;
  }
  // With IsSpDef up, NoBullet and WUDI are not consulted.
  const bool hurts = IsSpDef ? shot->side == SIDE::PLAYER03 : !NoBullet && !WUDI;
  if (!hurts || HP <= 0) return;
  startSequence(blink(*this));
  if ((HP -= shot->Power) <= 0) Die();
}

void Parts::Die() {
  if (DeadEffect) spawnAt(DeadEffect, DeadEfDian ? DeadEfDian : ObjectRef(object()));
  despawn(object());
}

void Parts::onFrame(float) {
  if (!ToMoveObject) return;
  object().setLocalPosition({Vec2(ToMoveObject->localPosition()), 0});
  object().setLocalRotation(ToMoveObject->localRotation());
}

}  // namespace lark
