/*
 * Takes a monster from its last hit to its removal. Die acts once in each life: it stills the
 * body, records a rival's defeat, releases a stage that was waiting, tells the listeners, leaves
 * orbs and pick-ups, and schedules the removal. The choice between pool and destruction lies in
 * remove, which the hit code also calls directly when a monster has to go without dying.
 */
#include <utility>

#include "bosses/brain/boss_unit.h"
#include "core/camera_shake.h"
#include "core/game.h"
#include "core/hit_feedback.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "core/widgets.h"
#include "frontend/level_select.h"
#include "monsters/enemy.h"
#include "platform/physics/body.h"
#include "platform/script.h"
#include "stage/bg_unit.h"

namespace lark {
namespace {

constexpr float kDeathSeconds = 0.6f, kRivalDeathSeconds = 2, kBlink = 0.05f;

bool hasDeathPose(AttackType kind) {
  return kind != AttackType::Luoshici && kind != AttackType::Luoshi && kind != AttackType::Meiqi;
}

void recordRivalsDefeat(const Enemy& rival) {
  Sound::PlayAudioByName("se_loki_dead");
  if (rival.EnemyHero_EHLevel) {
    CameraShake::IScam_atk(Framing::Close);
    game().BOSSDEAD_Win = true;
    game().bossUnit->boss_deathTime = true;
  }
  if (rival.attacktype != AttackType::EnemyHero_LOKI) return;
  // Other levels are not recorded. Beating level 2 stores 3 in LokiLVSave and 2 in LokiDeadLV,
  // both in the running game and in the save.
  if (const int level = rival.EnemyHeroLV; level >= 1 && level <= Enemy::kRivalLevels) {
    game().LokiLVSave = level + 1;
    game().LokiDeadLV = level;
    SaveData::set(SaveKey::LokiLVSave, level + 1);
    SaveData::set(SaveKey::LokiDeadLV, level);
  }
  SaveData::Save();
  setShown(Level_EnemyHeroButton::_EHButton->LOKI, false);
}

void releaseStage(const Enemy& superMonster) {
  BGUnit& director = *game().bgUnit;
  director.SupInitBgStop = game().bossUnit->SupInitBgStop = false;
  for (std::size_t gate = 0; gate < superMonster.supMonsterDead.size(); ++gate) {
    // Only gates that are set are passed on, so this death cannot close one that another has
    // opened.
    if (superMonster.supMonsterDead[gate]) director.superMonsterDead[gate] = true;
  }
}

// A chance of 10 is certain. A draw of 0 passes even a chance of 0, which is why leaveRemains
// first tests Random_porp_A_a for 0.
bool succeeds(float chance) { return chance >= randomInt(0, 10); }

ObjectRef orbOf(const Enemy& monster) {
  if (monster.DeadSkillPoint == 1 && monster.attacktype != AttackType::Ciwei_boss) return game().EffectUiSkillpoint;
  return monster.DeadSkillPoint == 2 ? game().EffectUiSkillpoint2 : ObjectRef{};
}

void leaveRemains(Enemy& monster) {
  const Vec3 here = monster.object().position();
  if (const ObjectRef orb = orbOf(monster); orb && succeeds(monster.DeadSP_Random)) {
    spawnUnder(orb, game().UiEffectPoint).setPosition(uiPoint(here));
  }
  if (monster.Random_porp_A_a != 0 && succeeds(monster.Random_porp_A_a)) {
    spawnAt(loadTemplate("Porp/prop_Bullet_A_a"), here);
  }
  if (monster.DeadEffect)
    spawnAt(monster.DeadEffect, monster.DeadEffectDian ? monster.DeadEffectDian->position() : here);
  if (monster.porp) instantiate(monster.porp).setPosition(here);
  // The exchange spends the single chance before the draw, so an unlucky draw spends it too.
  // IsPorp_Random lies outside EnemyLife, so Init does not renew it.
  if (monster.porp_Random && std::exchange(monster.IsPorp_Random, false) && randomFloat(0, 10) <= monster.Random_porp) {
    instantiate(monster.porp_Random).setPosition(here);
  }
}

}  // namespace

void Enemy::Die() {
  if (death) return;
  // Set before the rest, so that a further hit, or a listener that calls back, cannot drop or
  // record anything twice.
  death = true;
  if (attacktype != AttackType::Ciwei_boss) {
    rigibody->kinematic = true;
    if (hasDeathPose(attacktype)) pose("Dead");
  }
  if (EnemyHero) recordRivalsDefeat(*this);
  // The colliders stay off during the delay before removal; Init turns them on again for the next
  // life.
  setTouchable(false);
  if (IsSupMonster) releaseStage(*this);
  OnDeath.raise();
  leaveRemains(*this);

  // The first match sets the delay: DeadIs_0_Time gives 0.05 s, or none for scenery; an ordinary
  // monster takes DeadToDelTime, or 0.6 s if that is 0; a rival takes 2 s.
  if (DeadIs_0_Time) {
    remove(carrier(), IsInBg ? 0 : kBlink);
  } else if (!EnemyHero) {
    remove(carrier(), DeadToDelTime != 0 ? DeadToDelTime : kDeathSeconds);
  } else if (EnemyHero_EHLevel) {
    remove(carrier(), kRivalDeathSeconds);
  } else {
    carrier().destroyAfter(kRivalDeathSeconds);  // The scheduler still holds a visitor, so he must not come back.
  }
}

void Enemy::remove(Object& leaving, float seconds) const {
  if (IsInBg) {
    leaving.destroyAfter(seconds);
  } else if (seconds > 0) {
    despawnAfter(leaving, seconds);
  } else {
    despawn(leaving);
  }
}

}  // namespace lark
