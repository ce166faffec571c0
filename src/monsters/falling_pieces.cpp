/*
 * Lets cleavers and nets fall for as long as their canmove is set. A cleaver gets it from a delay
 * after its first sight on screen, a net from its probe, and touching a board or floor clears it.
 * Either piece is disposed of only after it has been seen and has left the screen.
 */
#include "monsters/falling_pieces.h"

#include "hero/element.h"
#include "monsters/testing.h"
#include "monsters/trap_damage.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/script.h"

namespace lark {
namespace {

Sequence dropLater(Trap_Caidao& cleaver) {
  co_await Wait{2};
  cleaver.canmove = true;
}

}  // namespace

void Trap_Caidao::describe(Schema& s) { FIELDS(s, speed, canmove, start, InCam); }

void Trap_Caidao::onFrame(float dt) {
  if (canmove) object().moveLocallyBy({0, -speed * dt, 0});
  if (isOnScreen(object().position())) {
    InCam = true;
    // The exchange lets the delay start once, though this runs in every frame on screen.
    if (std::exchange(start, false)) startSequence(dropLater(*this));
  } else if (InCam) {
    object().destroyAfter(1);
  }
}

void Trap_Caidao::onTriggerEnter(Collider& other) {
  if (other.object().find<Trap_Zhanban>()) canmove = false;
}

void Trap_Zhanban::onTriggerEnter(Collider& other) {
  // Both sides of the contact stop the cleaver, so it does not matter which one is told.
  if (auto* cleaver = other.object().find<Trap_Caidao>()) cleaver->canmove = false;
}

void Trap_Wangzi::describe(Schema& s) {
  FIELDS(s, baba, testing, speed, HP, DeadEffect, canmove, InCam);
  METHODS(s, Die);
}

void Trap_Wangzi::onFrame(float dt) {
  if (canmove) object().moveLocallyBy({0, -speed * dt, 0});
  if (testing && testing->IsHero) {
    canmove = true;
    testing->object().destroy();
  }
  if (isOnScreen(object().position())) {
    InCam = true;
  } else if (InCam) {
    Die();
  }
}

void Trap_Wangzi::onTriggerEnter(Collider& other) {
  // With 20 HP and shots of power 8, it goes 12, 4, -4 and dies at the third.
  if (const Element* shot = heroShotOf(other); shot && (HP -= shot->Power) <= 0) Die();
}

void Trap_Wangzi::Die() {
  // A shot, leaving the screen and a call by name can all lead here, so the flag keeps the effect
  // from appearing twice.
  if (std::exchange(dead_, true)) return;
  if (DeadEffect) instantiate(DeadEffect).setPosition(object().position());
  if (baba) baba->destroy();
}

void Trap_Wangzidi::onTriggerEnter(Collider& other) {
  if (auto* net = other.object().find<Trap_Wangzi>()) net->canmove = false;
}

}  // namespace lark
