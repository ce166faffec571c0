#include "hero/player.h"

#include "core/game.h"
#include "core/widgets.h"
#include "hero/in_game.h"
#include "platform/animation/animator.h"
#include "platform/script.h"

namespace lark {

void Player::describe(Schema& s) {
  Unit::describe(s);
  FIELDS(s, Life, death, IsMove, initPos, invincibleTime, timer_WUDI, ef_Hero_Wudi, figure);
  FIELDS(s, IsFireing, Bullet01LVSpeed, Bullet02LVSpeed, Bullet04LVSpeed, B01_LV_textRead_Start);
  FIELDS(s, SkillPoint, pet01, pet02, Pet01_On, Pet02_On, PetLifeTime);
  levels.describeIn(s);
  for (const Weapon weapon : {Weapon::Bullet01, Weapon::Bullet02, Weapon::Bullet04}) {
    s.field(numbered("A_a_Bullet##", static_cast<int>(weapon)), mainWeapon(weapon).attribute);
    s.field(numbered("bullet###_tolvNum", static_cast<int>(weapon)), mainWeapon(weapon).experience);
  }
  s.family("Bullet003_#", meleeShots);
  s.family("Bullet003_#sup", superMeleeShots);
  METHODS(s, Init, Robirth, hplv_inithp, FlyPlay, Fly, Run, Jump_up, IsBullet001, Fire2_off);
}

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

Player::MainWeapon& Player::mainWeapon(Weapon weapon) {
  switch (weapon) {
    case Weapon::Bullet01: return mainWeapons[0];
    case Weapon::Bullet02: return mainWeapons[1];
    case Weapon::Bullet04: return mainWeapons[2];
    default: fault("not a main weapon");
  }
}

void Player::Fire2_off() { IsFireing = hud().Bullet_Fireing = false; }

void Player::requestWeaponRefresh() {
  Bullet01LVSpeed = Bullet02LVSpeed = Bullet04LVSpeed = B01_LV_textRead_Start = true;
}

void Player::dismissPets() {
  Pet01_On = Pet02_On = false;
  PetLifeTime = 0;
  setShown(pet01, false);
  setShown(pet02, false);
}

}  // namespace lark
