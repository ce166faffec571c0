/*
 * Keeps a boss's HP, its bar on the screen and its frame-by-frame state, and describes its fields
 * and actions to the schema. The template's figures are saved at creation, scaled by difficulty
 * whenever the body is enabled, and fixed as the full HP at the start. Effects and bar changes
 * travel as request flags: a method raises one, and the frame update serves and clears it. What
 * differs between kinds of boss is read from the kind, which gives the bar's index and the body
 * script.
 */
#include "bosses/body/enemy_boss.h"

#include <algorithm>

#include "bosses/scripts.h"
#include "core/game.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/render/sprite.h"
#include "platform/render/trail.h"
#include "platform/script.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace lark {
namespace {

// A share of full HP, compared with `health()`: a boss with 200 HP counts as frail from 60 down.
constexpr float kFrailHealth = 0.3f;

constexpr Color kFullBar{0.6f, 0.29803923f, 1};
constexpr Color kHalfBar{1, 0.29803923f, 0.7490196f};
constexpr Color kLowBar{1, 0, 0.24705882f};

void serve(bool& request, ObjectRef effect) {
  // The effect is tested first, so a request made while no effect is set stays pending and is not
  // lost.
  if (effect && std::exchange(request, false)) effect->show();
}

}  // namespace

void Enemy_boss::describe(Schema& s) {
  Unit::describe(s);
  FIELDS(s, enemyTemp, death, isflying, min, max, initY, IsToHero, OtherObj, HaveOtherObj, fireRate_S, HP_S, initHP_S);
  FIELDS(s, ef_BossAttack01, ef_BossAttack01_2, ef_BossAttack02, ef_BossAttack02_2, ef_BossSkill01, ef_BossSkill01_2,
         ef_BossSkill01_3, ef_BossSkill02, My, LayerSet, UiEffect, UiEffect_go, UIEffect_BGEF);
  FIELDS(s, MingObj, Rebound_Bullet_tavo_sk02, ming_parts, ming_parts_time, mingSupSkiNum);
  s.family("Ciwei##", guards);
  s.field("ROT_ef_BossSkill01", rot[0]);
  // The first anchor has no number, so the rest start at 2: `rot[1]` is described as
  // `ROT_ef_BossSkill01_2`.
  for (int i = 1; i < std::ssize(rot); ++i) s.field(numbered("ROT_ef_BossSkill01_#", i + 1), rot[i]);
  FIELDS(s, HitDian, DefUp, IsRebound, NoHit, Rebound_Bullet_tavo01, Rebound_Bullet_tavo02, Rebound_Bullet_tavo04,
         Rebound_Bullet_tavo_sk01, skill01_CanHit, skill02_CanHit, StayTime);
  FIELDS(s, WeakEf, AngerEf, XuruoEffect, XuruoEffectDian, XuruoEffectStart, IsWeak, IsAnger, bossHpBarOn,
         bossHpBarLoad, bossHpBarColorLoad);
  FIELDS(s, DeadEffect, DeadPorp_One, DeadPorp_One2, HaveSp, HaveSp2, BABA);

  METHODS(s, LayerSET, Die, HitOnUi, Hit_Skill01OnUi, Hit_DeadOnUi);
  // Counts on the actions being numbered without gaps and on `SuperSkill01` being the last. An
  // action added after it would get no method here.
  for (int i = 0; i <= static_cast<int>(BossAction::SuperSkill01); ++i) {
    const auto action = static_cast<BossAction>(i);
    s.method(enumName(action), &Enemy_boss::perform, action);
  }
  listTimelines(s);
}

void Enemy_boss::onCreate() {
  fireRate_S = fireRate;
  HP_S = HP;
  initHP_S = initHP;
}

void Enemy_boss::onEnable() {
  // Works from the saved figures, so enabling the body again does not scale it twice. A saved HP
  // of 1000 becomes 950 on Easy and 1100 on Hard; any other difficulty leaves the fields as they
  // are.
  const auto scale = [this](float rate, float hp, float fullHp) {
    fireRate = fireRate_S * rate;
    HP = HP_S * hp;
    initHP = initHP_S * fullHp;
  };
  if (game().DL == Difficulty::Easy) scale(0.5f, 0.95f, 0.8f);
  if (game().DL == Difficulty::Hard) scale(1.1f, 1.1f, 1.1f);
}

// By now the scheduler has weakened it, if it is to be.
void Enemy_boss::onStart() {
  // Both components must be fetched before `perform`, whose `Fly` uses the animator and the rigid
  // body.
  rigibody = object().get<Body>();
  ani = object().get<Animator>();
  const BodyScript& script = kind().body;
  if (!script.startsGrounded) perform(BossAction::Fly);
  initY = randomFloat(min, max);
  object().setLocalPosition({0, initY, 0});
  // Whatever HP it starts with becomes the full mark, so `health()` begins at 1.
  initHP = HP;
  if (script.atStart) script.atStart(*this);
  // Raised and served on the spot, so the bar does not wait for the next frame.
  bossHpBarOn = true;
  IngameBossBarOn();
}

void Enemy_boss::onFrame(float) {
  // These two stand before the death test, so a request is still served once the boss is dead.
  serve(IsWeak, WeakEf);
  serve(IsAnger, AngerEf);
  if (death) return;

  // The bar follows the hits even of a boss that has yet to take off.
  BossHpBarLoad();
  IngameBossBarOn();
  if (!isflying) return;

  // Turns its left side, (-1, 0, 0), towards the heroine.
  if (IsToHero) object().setRotation(shortestTurn({-1, 0, 0}, heroine().object().position() - object().position()));
  if (const BodyScript::Step quirk = kind().body.eachFrame) quirk(*this);
  // The exchange comes last, so the flag is spent only when the boss is frail and both references
  // are set. After that the effect is never made again unless the flag is raised anew.
  if (health() <= kFrailHealth && XuruoEffect && XuruoEffectDian && std::exchange(XuruoEffectStart, false)) {
    instantiate(XuruoEffect, XuruoEffectDian);
  }
}

void Enemy_boss::heal(float amount) {
  // Capped at full HP: 90 of 100 healed by 20 gives 100.
  HP = std::min(HP + amount, initHP);
  requestBarRedraw();
}

void Enemy_boss::LayerSET(int order) {
  for (const ObjectRef& piece : LayerSet) {
    piece->get<Sprite>().order = order;
    // A trail is optional, but each piece is expected to have a sprite.
    if (auto* trail = piece->find<Trail>()) trail->order = order;
  }
}

void Enemy_boss::IngameBossBarOn() {
  if (!std::exchange(bossHpBarOn, false)) return;
  Slider& bar = *hud().bossBars[kind().bar];
  bar.max = initHP;
  bar.value = HP;
  bar.object().show();
  hud().bossBarFills[kind().bar]->tint = kFullBar;
}

// The colour never goes back, however much it is healed.
void Enemy_boss::BossHpBarLoad() {
  // Value and tint are separate requests, so the bar can move without its colour being judged
  // again.
  if (std::exchange(bossHpBarLoad, false)) hud().bossBars[kind().bar]->value = HP;
  if (!std::exchange(bossHpBarColorLoad, false)) return;
  Color& fill = hud().bossBarFills[kind().bar]->tint;
  if (health() <= 0.5f && health() > 0.25f) fill = kHalfBar;
  if (health() <= 0.2f) fill = kLowBar;
}

}  // namespace lark
