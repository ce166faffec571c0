/*
 * Settles what happens when something touches a monster's shot. A trigger contact is sorted by
 * what the other object carries: an `Element` goes to `meetShot`, a `Player` in the hero's role to
 * `meetHeroine`. A solid contact does nothing unless `isdead` is set, before it or by it. Touching
 * her and a solid contact can both lead to `playDeath`, after which the object is removed, with a
 * delay if its own animation has to be seen.
 */
#include "core/camera_shake.h"
#include "core/game.h"
#include "hero/element.h"
#include "hero/element_monster.h"
#include "hero/player.h"
#include "platform/animation/figure.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr float kDeathSeconds = 0.6f;

void releaseSkillPoints(Vec3 position) {
  spawnAt(loadTemplate("Effect/effect_UiSkillpoint2_ef"), position);
  // The position goes from the world to the screen and from there into the UI camera's space, so
  // that the second effect starts on the canvas right over the first. Its z is flattened to 0.
  const Vec3 onCanvas = uiCamera().screenToWorld(mainCamera().worldToScreen(position));
  spawnUnder(game().EffectUiSkillpoint2, game().UiEffectPoint).setPosition({onCanvas.x, onCanvas.y, 0});
}

}  // namespace

void Element_Monster::onTriggerEnter(Collider& collider) {
  if (side == SIDE::Meiqihuo) return;
  const Object& other = collider.object();
  if (other.tag == "PetDef") despawn(carrier());
  if (const auto* shot = other.find<Element>()) meetShot(*shot);
  if (const auto* player = other.find<Player>(); player && player->roletype == Roletype::Hero) meetHeroine();
}

void Element_Monster::meetShot(const Element& shot) {
  const Vec3 position = object().position();
  if (IsSP && shot.side == SIDE::PLAYER03) {
    releaseSkillPoints(position);
    despawn(carrier());
  }
  if (side == SIDE::ENEMY_DeadDivision) {
    // With 1 HP and shots of 0.4 Power, it is left with 0.6, then 0.2, then -0.2, so the third one
    // splits it. The pieces all start where the shot is and take only their rotation from the fire
    // points; unset points are skipped.
    HP -= shot.Power;
    if (HP <= 0) {
      for (const ObjectRef& point : divisionPoints) {
        if (point) spawnAt(DivisionBullet, position).setRotation(point->rotation());
      }
      despawn(carrier());
    }
  }
  const bool sweeps = shot.side == SIDE::PLAYERSKILL01 || shot.side == SIDE::PLAYERSKILL03;
  if (sweeps && side != SIDE::INVINCIBLE) despawn(carrier());
}

void Element_Monster::meetHeroine() {
  if (side == SIDE::BOSS_yu) return;
  if (HitEffect) spawnAt(HitEffect, object());
  // The first three kinds outlast touching her. An invincible one leaves at once, so it never gets
  // to the death below.
  switch (side) {
    case SIDE::BULLERMONSTER:
      CameraShake::ShakeAni(1);
      speed = 0;
      object().get<Figure>().set("attack01", false);
      break;
    case SIDE::TRAPBULLET: break;
    case SIDE::INVINCIBLE: return CameraShake::ShakeAni(2);
    default: despawn(carrier());
  }
  if (!isdead) return;
  playDeath();
  if (BABA) return despawn(BABA);
  despawnAfter(object(), kDeathSeconds);
}

void Element_Monster::onCollisionEnter(Collider& other) {
  // Landing sets the mark and goes straight on to the death within the same contact.
  if (side == SIDE::BULLERMONSTER && other.object().tag == "Dimian") isdead = true;
  if (!isdead) return;
  CameraShake::ShakeAni(1);
  playDeath();
  carrier().destroyAfter(BABA ? 0 : kDeathSeconds);
}

// The colliders go off first, so that a dying monster touches nothing more while its animation
// plays. `lostCollider_` records that they did.
void Element_Monster::playDeath() {
  setCollidersEnabled(object(), false);
  lostCollider_ = true;
  speed = 0;
  object().get<Figure>().set("dead", false);
}

}  // namespace lark
