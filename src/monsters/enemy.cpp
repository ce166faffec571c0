/*
 * Carries a monster through its lives, from creation to placement and then step by step. onCreate
 * takes a snapshot of the template's values, Init puts them back whenever the object is enabled,
 * and CanStart_ completes the set-up once the spawner's changes are in. From then on each step
 * moves it, runs its species and then its role in a pair, until death is set.
 */
#include "monsters/enemy.h"

#include "core/game.h"
#include "core/sound.h"
#include "monsters/species/species.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "platform/script.h"
#include "stage/bg_unit.h"

namespace lark {
namespace {

struct Scaling {
  float HP, fireRate, chances;
};

// Each row multiplies the template's values, and the middle one leaves them alone. A monster with
// 10 HP and a chance of 2 gets 5 HP and a chance of 4 from the first row, but 13 HP and a chance
// of 1 from the last.
constexpr Scaling kScalings[kDifficultyCount] = {{0.5f, 1 / 1.5f, 2}, {1, 1, 1}, {1.3f, 1.2f, 0.5f}};

bool keepsItsPlace(AttackType kind) {
  return kind == AttackType::RUNATTACK || kind == AttackType::ToHeroAttack || kind == AttackType::Group_stop ||
         kind == AttackType::Group_stop_DropAttack;
}

}  // namespace

void Enemy::onCreate() {
  ani = object().get<Animator>();
  rigibody = object().get<Body>();

  const auto* box = object().find<BoxCollider>();
  // Taking *this as the life copies just the EnemyLife part. The other values lie outside it, so
  // each needs its own entry here and its own restoring line in Init or applyDifficulty.
  fresh_ = {.life = *this,
            .pose = object().localPose(),
            .HP = HP,
            .speed = speed,
            .fireRate = fireRate,
            .fireTimer = fireTimer,
            .fireTimer2 = fireTimer2,
            .kinematic = rigibody->kinematic,
            .boxIsTrigger = box && box->trigger};
}

void Enemy::onEnable() {
  Init();
  if (attacktype == AttackType::Qingwa) Sound::PlayAudioByName("se_monster_qingwa");
}

void Enemy::Init() {
  // This must precede applyDifficulty, which scales the chances in place: otherwise they would be
  // scaled again in every life.
  static_cast<EnemyLife&>(*this) = fresh_.life;
  speed = fresh_.speed;
  fireTimer = fresh_.fireTimer;
  fireTimer2 = fresh_.fireTimer2;
  applyDifficulty();

  // The pool puts back the pose of what it hands out, but not of what that carries.
  if (Baba) {
    object().setLocalPosition(fresh_.pose.position);
    object().setLocalRotation(fresh_.pose.rotation);
    object().setLocalScale(fresh_.pose.scale);
  }
  rigibody->kinematic = fresh_.kinematic;
  if (auto* box = object().find<BoxCollider>()) box->trigger = fresh_.boxIsTrigger;
  setTouchable(true);
  if (auto* look = object().find<Sprite>()) look->flash = 0;
}

void Enemy::applyDifficulty() {
  // A difficulty that has not been chosen counts as Normal.
  const Scaling& scaling = kScalings[rowOf(isChosen(game().DL) ? game().DL : Difficulty::Normal)];
  initHP = HP = fresh_.HP * scaling.HP;
  fireRate = fresh_.fireRate * scaling.fireRate;
  for (float* chance : {&BulletSP, &DeadSP_Random, &Random_porp, &Random_porp_A_a}) *chance *= scaling.chances;
}

void Enemy::setTouchable(bool touchable) {
  setCollidersEnabled(object(), touchable);
  if (OtherAttackBox) setCollidersEnabled(*OtherAttackBox, touchable);
}

void Enemy::onStart() {
  FloatplayNum = static_cast<float>(randomInt(0, 10));
  // The drawn speed also goes into fresh_, or the next Init would bring back the template's.
  if (attacktype == AttackType::Yeyaqun) fresh_.speed = speed = randomFloat(speed, 2 * speed);
  CanStart_();
}

// It waits for the first step or frame of each life: by then, whoever spawned it has moved it and set its fields.
void Enemy::CanStart_() {
  if (!CanStart) return;
  CanStart = false;
  if (IsSupMonster) game().bgUnit->SupInitBgStop = true;
  if (EnemyHero) EnemyHeroInit();
  // Taken again, because the spawner or EnemyHeroInit may have changed HP since applyDifficulty.
  initHP = HP;
  // defence_ is not part of EnemyLife, so a reused monster may still hold the copy from its last
  // life.
  if (defence_) defence_->destroy();
  if (InsDef) defence_ = instantiate(DefObj, object());

  if (!IsInBg) despawnAfter(carrier(), lifetime);
  if (PositsonNoMove || keepsItsPlace(attacktype)) return;
  initY = randomFloat(min, max);
  carrier().setLocalPosition({0, initY, 0});
}

void Enemy::onFrame(float) {
  CanStart_();
  if (HaveHeroPosition) ToHeroRotation();
  // Clearing CanJump keeps this from repeating on each frame spent below the water line.
  if (attacktype == AttackType::Jianyu && CanJump && object().position().y <= Init_Y) {
    yabaobaojump = true;
    CanJump = false;
  }
}

void Enemy::onStep(float) {
  CanStart_();
  // A dead monster stays in the scene until its removal, but no longer moves or acts.
  if (death) return;
  move();
  playSpecies(*this);
  if (combi == COMBI::Combi_wenzifeitian) Combi_Wenzifeitian();
  if (combi == COMBI::Combi_qingwafeitian) Combi_Qingwafeitian();
}

bool Enemy::onScreen() const { return isOnScreen(object().position()); }

void Enemy::pose(const char* trigger) { ani->trigger(trigger); }

void Enemy::Idle() {
  rigibody->kinematic = true;
  pose("Idle");
}

void Enemy::Fly() {
  isflying = true;
  rigibody->kinematic = true;
  pose("Fly");
}

void Enemy::Run() {
  // Baoligouyao alone runs with a kinematic body; the others are handed to physics.
  rigibody->kinematic = attacktype == AttackType::Baoligouyao;
  pose("Run");
}

}  // namespace lark
