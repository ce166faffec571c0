/*
 * Carries out a boss's death and records the win. Enemy_boss::Die puts the HUD bar away, runs the
 * kind's atDeath step, stops the body and drops its orbs and prizes. It then calls reportDeath,
 * which sets flags and camera from the BossKind row and passes a nonzero stage on to
 * reportStageWon. Destroying the object comes last, because the steps before it still read the
 * body.
 */
#include <span>

#include "bosses/body/enemy_boss.h"
#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "core/hit_feedback.h"
#include "core/sound.h"
#include "frontend/level_morvane.h"
#include "hero/in_game.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/script.h"
#include "platform/ui/slider.h"
#include "stage/bg_unit.h"

namespace lark {
namespace {

constexpr Vec2 kOrbOffsets[] = {{0, 0},      {0.2, 0.2}, {-0.4, 0},   {-0.3, -0.2}, {0.5, 0},
                                {0.2, -0.4}, {0.6, 0.8}, {-0.7, 0.1}, {0.5, 0.4},   {-0.3, 0.7}};

// `count` must not exceed the ten offsets, as first() may not ask for more than the span holds.
// With HaveSp and HaveSp2 both set, Die drops 5 and then 10, so the first five offsets are used
// twice.
void dropOrbs(Vec3 world, std::size_t count) {
  for (const Vec2 offset : std::span(kOrbOffsets).first(count)) {
    spawnUnder(game().EffectUiSkillpoint, game().UiEffectPoint).setPosition(uiPoint(world) + Vec3{offset, 0});
  }
}

// It belongs to the stage, so that it cannot drift on into the next battle.
void dropPrize(ObjectRef prize, float height) {
  if (prize) instantiate(prize, game().bgUnit->object()).moveBy({1, height, 0});
}

void reportDeath(const BossKind& kind) {
  if (kind.cry) Sound::PlayAudioByName(kind.cry);
  if (!kind.framing) {
    CameraShake::_cameraShake->BossDead_Cam();
  } else if (kind.framing != Framing::Free) {
    CameraShake::IScam_atk(*kind.framing);
  }

  game().bossUnit->bossDeaths[kind.flag] = true;
  game().bossUnit->boss_deathTime = true;
  if (kind.flag != BossFlag::boss1_3death) game().bgUnit->bossDeaths[kind.flag] = true;

  if (kind.stage != 0) reportStageWon(kind.stage);
  if (kind.stage == kFirstEndingStage) game().FinalBoss_Dead = true;
  if (kind.stage == kStoryStages) game().FinalBoss_Dead_2 = true;

  if (kind.achievement && SaveData::get(*kind.achievement) == 0) {
    SaveData::set(*kind.achievement, 1);
    SaveData::Save();
  }
}

}  // namespace

void reportStageWon(int stage) {
  // The number only rises: at 4, a win of stage 6 makes it 6, while a win of stage 2 leaves it
  // alone.
  if (game().level_open_Num < stage) {
    game().level_open_Num = stage;
    game().LvButtonUpdate = true;
  }
  if (currentStage() != stage) return;
  game().BOSSDEAD_Win = true;
  game().LevelButtonOpenAniNum = stage;
  levels().clearCodes[stage] = levels().WinSaveLes(levels().clearCodes[stage]);
  levels().SaveLes();
}

void Enemy_boss::Die() {
  Slider& bar = *hud().bossBars[kind().bar];
  bar.value = 0;  // So that a continue does not bring it back.
  bar.object().hide();
  // Runs while the body still exists, so that a step such as headLetsGo can move Ming out from
  // under the head before the head is destroyed.
  if (const BodyScript::Step quirk = kind().body.atDeath) quirk(*this);

  Hit_DeadOnUi();
  CameraShake::ShakeAni(4);
  rigibody->kinematic = true;
  pose("Dead");
  // From here on both trigger handlers turn contacts away, so they cannot lead into Die a second
  // time.
  death = true;
  setCollidersEnabled(object(), false);

  if (HaveSp) dropOrbs(hitPoint(), 5);
  if (HaveSp2) dropOrbs(hitPoint(), 10);
  OnDeath.raise();
  if (DeadEffect) instantiate(DeadEffect).setPosition(object().position());
  if (game().Mode == GameMode::Run) {
    dropPrize(DeadPorp_One, 0);
    dropPrize(DeadPorp_One2, 0.5f);
  }

  reportDeath(kind());
  (BABA ? *BABA : object()).destroy();
}

}  // namespace lark
