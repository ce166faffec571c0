#include "hero/player.h"

#include "core/game.h"
#include "core/widgets.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/script.h"

namespace lark {

void Player::onLoad() {
  _Player = this;
  loadFirstShots();
}

void Player::onStart() {
  IsMove = false;
  HP = initHP;
  speedBF = speed;
  Idle();
  initPos = object().position();
  game().LoadHp = true;
  ef_shuihua->hide();
}

void Player::onFrame(float dt) {
  timer_WUDI += dt;
  if (IsFlyPlay) FlyPlay();
  if (IsRunPlay) RunPlay();
  if (IsFireing && !death) Fire();
  serveWeaponRequests();
}

void Player::Init() {
  Open();
  hplv_inithp();
  ani->setBool("Fly_win", false);
  ani->setBool("WinToFly", false);
  IsMove = true;
  FlyPlay();
  HP = initHP;
  object().setPosition(initPos);
  Idle();
  death = false;
  setCollidersEnabled(object(), true);
  game().LoadHp = true;
  ef_shuihua->hide();
  // A wind zone that was cleared away with the last battle never told her that she had left it.
  InFeng = {};
}

void Player::hplv_inithp() {
  const int level = levels[Upgrade::Hp];
  if (level >= 0 && level <= 7) initHP = static_cast<float>(level + 2);
}

void Player::showFigure() { setShown(figure, true); }

// --- Poses

void Player::pose(const char* trigger) { ani->trigger(trigger); }

void Player::Idle() {
  pose("Idle");
  setTimeScale(1);
}

// No trigger would lead out of her death.
void Player::Open() {
  ani->play("Open");
  setTimeScale(1);
}

}  // namespace lark
