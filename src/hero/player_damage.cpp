#include <algorithm>

#include "core/camera_shake.h"
#include "core/game.h"
#include "core/sound.h"
#include "hero/auto_fire.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr float kSafeAfterHit = 1;
constexpr int kDeathShake = 4;

void floatLabel(const Player& player, ObjectRef label, ObjectRef chineseLabel, float seconds) {
  Object& shown = instantiate(game().LanguageNum == UILanguage::zh_CN ? chineseLabel : label, game().UiHit);
  const float scatter = randomFloat(-0.5f, 0.5f);
  const Vec3 over = uiCamera().screenToWorld(mainCamera().worldToScreen(player.object().position()));
  shown.setPosition({over.x + scatter, over.y + scatter, 0});
  shown.destroyAfter(seconds);
}

// Only the main weapon in her hand suffers, and on Easy not even that.
void loseWeaponProgress(Player& player) {
  const Weapon weapon = hud().Bullet01Num;
  if (game().DL == Difficulty::Easy || !isMainWeapon(weapon)) return;
  player.levels[upgradeOf(weapon)] = 0;
  player.mainWeapon(weapon) = {};
  player.requestWeaponRefresh(weapon);
}

Sequence DoRobirth(Player& player) {
  co_await Wait{2};
  player.timer_WUDI = std::min(player.timer_WUDI, 0.0f);  // A clear in the meantime protects her for longer.
  player.Init();
  player.startSequence(game().EF_Invincible());
  if (AutoFire::_AutoFire) AutoFire::_AutoFire->UpdateBtn();
  if (Autojinzhan::_Autojinzhan) Autojinzhan::_Autojinzhan->UpdateBtn();
}

}  // namespace

void Player::takeHit(float amount, int shake) {
  if (death) return;
  CameraShake::ShakeAni(shake);
  HitOnUi();
  loseHp(amount);
  if (!death) Hit();
}

void Player::loseHp(float amount) {
  startSequence(White());
  HP -= amount;
  game().LoadHp = true;
  protectFor(kSafeAfterHit);
  if (HP <= 0) Die();
}

void Player::Hit() {
  if (!IsFlyPlay && !IsRunPlay) return;
  pose(IsFlyPlay ? "Hit_fly" : "Hit_run");
  Sound::PlayAudioByName("se_tavo_hit");
}

void Player::HitOnUi() { floatLabel(*this, game().UI_Hit01_player, game().UI_Hit01_player_china, 0.6f); }

void Player::Hit_DeadOnUi() { floatLabel(*this, game().UI_Hit_PlayerDEAD, game().UI_Hit_PlayerDEAD_china, 1); }

Sequence Player::White() {
  for (int flip = 0; flip < 15; ++flip) {
    figure->get<Sprite>().setEnabled(flip % 2 == 1);
    co_await Wait{0.05};
  }
  figure->get<Sprite>().setEnabled(true);
}

void Player::Die() {
  // One contact may match several deadly rules, but it takes one life.
  if (death) return;
  Hit_DeadOnUi();
  Sound::PlayAudioByName("se_taavoo_dead");
  game().IsWudi_ef = true;
  CameraShake::ShakeAni(kDeathShake);

  IsMove = false;
  pose("Dead");
  death = true;
  --Life;
  setCollidersEnabled(object(), false);
  OnDeath.raise();

  hud().OffAllBullet();
  hud().FireBullet_off();
  game().LoadLife = true;
  loseWeaponProgress(*this);
  hud().StartBulletSX = true;
  sendPetsAway();
  hud().rearmSkill04();
  InFeng = {};
}

// As one of the battle's transitions, so that she does not come back to life in the menus after a quit.
void Player::Robirth() { game().startTransition(DoRobirth(*this)); }

}  // namespace lark
