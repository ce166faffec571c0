#include "hero/player.h"

#include "core/game.h"
#include "core/widgets.h"
#include "hero/in_game.h"
#include "platform/animation/animator.h"
#include "platform/script.h"

namespace lark {

void Player::onLoad() { _Player = this; }

void Player::onStart() {
  ani = object().get<Animator>();
  initPos = object().position();
  IsMove = false;
  HP = initHP;
  game().LoadHp = true;
}

void Player::onFrame(float dt) { timer_WUDI += dt; }

void Player::Init() {
  setTimeScale(1);
  ani->setBool("Fly_win", false);
  hplv_inithp();
  HP = initHP;
  death = false;
  IsMove = true;
  FlyPlay();
  object().setPosition(initPos);
  game().LoadHp = true;
}

void Player::Robirth() {
  protectFor(invincibleTime);
  Init();
}

void Player::hplv_inithp() {
  const int level = levels[Upgrade::Hp];
  if (level >= 0 && level <= 7) initHP = static_cast<float>(level + 2);
}

void Player::showFigure() { setShown(figure, true); }

void Player::FlyPlay() {
  IsFlyPlay = true;
  IsRunPlay = false;
}

void Player::Fly() { ani->trigger("Fly"); }

void Player::Run() { ani->trigger("Run"); }

void Player::Jump_up() { ani->trigger("Jump_up"); }

Player::MainWeapon& Player::mainWeapon(Weapon weapon) { return mainWeapons.at(slotOf(weapon)); }

Player::MainShots& Player::shotsOf(Weapon weapon) { return mainShots.at(slotOf(weapon)); }

void Player::select(Weapon weapon) { selected = weapon; }

void Player::Fire2_off() { IsFireing = hud().Bullet_Fireing = false; }

void Player::requestWeaponRefresh() {
  Bullet01LVSpeed = Bullet02LVSpeed = Bullet04LVSpeed = B01_LV_textRead_Start = true;
}

}  // namespace lark
