#include "hero/in_game.h"

#include <utility>

#include "core/game.h"
#include "frontend/interface_status.h"
#include "hero/player.h"
#include "platform/input/input.h"
#include "platform/script.h"
#include "platform/ui/slider.h"

namespace lark {

void InGame::describe(Schema& s) {
  FIELDS(s, Bullet01Num, Bullet02Num, Bullet03Num, Bullet_Prop_Number, Skill01Num, Skill02Num);
  FIELDS(s, Bullet_Fireing, Puehing, CanUpdateLv, HpUI, SPbar, SkillPointMaxText, BeCareful);
  s.field("BossHpBar", bossBars[0]);
  s.field("BossHpBar2", bossBars[1]);
  s.field("BossHpBar3", bossBars[2]);
  METHODS(s, OffAllBullet, SkillButtonInit);
}

void InGame::onEnable() {
  game().LoadHp = game().LoadScore = game().LoadLife = true;
  hideBossBars();
  setMenuLayer(UiStatus::Ingame);
}

void InGame::onFrame(float /*dt*/) { readBattleKeys(); }

void InGame::readBattleKeys() {
  if (game().IsGameOver) {
    if (input().consume("Cancel")) game().INGAME_Level();
  } else if (heroine().Life <= 0) {
    return;
  } else if (Puehing) {
    if (input().consume("Cancel") || input().consume("Pause")) game().PUSH_PLANEoff();
  } else if (input().consume("Pause")) {
    game().PUSH_PLANE();
  }
}

void InGame::hideBossBars() {
  for (const Ref<Slider>& bar : bossBars) bar->object().hide();
  suspendedBars_ = {};
}

void InGame::suspendBossBars() {
  for (std::size_t i = 0; i < bossBars.size(); ++i) {
    suspendedBars_[i] = bossBars[i]->object().isActiveSelf();
    bossBars[i]->object().hide();
  }
}

void InGame::restoreBossBars() {
  for (std::size_t i = 0; i < bossBars.size(); ++i) {
    if (std::exchange(suspendedBars_[i], false) && bossBars[i]->value > 0) bossBars[i]->object().show();
  }
}

}  // namespace lark
