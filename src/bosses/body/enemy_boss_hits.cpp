/*
 * Turns contacts with the player's shots into damage on a boss. onTriggerEnter filters a contact,
 * then either hands the shot to rebound or shows the hit and calls takeDamage, while onTriggerStay
 * repeats the damage of lingering shots. takeDamage calls Die once HP is 0 or less and does not
 * test `death` itself, so its callers must.
 */
#include "bosses/body/enemy_boss.h"
#include "bosses/rebound.h"
#include "core/game.h"
#include "core/hit_feedback.h"
#include "core/sound.h"
#include "hero/element.h"
#include "hero/slow_motion.h"
#include "platform/physics/collider.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr float kFlashSeconds = 0.3f;
constexpr float kLingeringHitPeriod = 0.3f;

Sequence Time_Skill01Hit() { return slowMotion(0.1f, 0.01f); }

bool lingers(const Element& shot) {
  return shot.side_sup == SIDE_sup::PetNodead || shot.side_sup == SIDE_sup::PB02_a3_sup;
}

}  // namespace

void Enemy_boss::onTriggerEnter(Collider& other) {
  const auto* shot = other.object().find<Element>();
  // NoHit is tested last because the exchange also clears it: it cancels a single contact, and
  // only one that got past the three tests before it uses it up.
  if (death || !shot || shot->isnotigger || std::exchange(NoHit, false)) return;
  if (other.object().tag != "BulletPlayer") return;
  if (IsRebound) return rebound(*shot);
  showHit(*shot);
  takeDamage(DefUp ? shot->Power / 2 : shot->Power);
}

void Enemy_boss::onTriggerStay(Collider& other) {
  const auto* shot = other.object().find<Element>();
  // StayTime grows only while a lingering shot touches the body. One counter serves all such
  // shots, so two at once fill the 0.3 seconds twice as fast.
  if (death || !shot || !lingers(*shot) || (StayTime += frameTime()) < kLingeringHitPeriod) return;
  StayTime = 0;
  HitOnUi();
  takeDamage(shot->Power);
}

void Enemy_boss::rebound(const Element& shot) {
  if (isMelee(shot.side)) return;
  const bool countsAsFirstWeapon = shot.side == SIDE::PLAYER05 || shot.side == SIDE::PLAYER07;
  // An empty result spawns nothing, but the sound below still plays.
  if (const ObjectRef returned = reboundOf(*this, countsAsFirstWeapon ? SIDE::PLAYER : shot.side)) {
    spawnAt(returned, shot.object());
  }
  Sound::PlayAudioByName("se_buttle_fantan");
}

// The locks ration only the show: the damage is always taken.
void Enemy_boss::showHit(const Element& shot) {
  // A skill whose lock is closed falls through to the last test and gets the plain label:
  // PLAYERSKILL01 with skill01_CanHit false is not PLAYERSKILL03 either, so HitOnUi runs.
  if (shot.side == SIDE::PLAYERSKILL01 && skill01_CanHit) {
    startSequence(lockFor(skill01_CanHit, 0.5f));
    game().startSequence(Time_Skill01Hit());  // Not its own: this hit may kill it, and the hit-stop must still end.
  } else if (shot.side == SIDE::PLAYERSKILL02 && skill02_CanHit) {
    startSequence(lockFor(skill02_CanHit, 0.1f));
  } else if (shot.side != SIDE::PLAYERSKILL03) {
    return HitOnUi();
  }
  Hit_Skill01OnUi();
}

void Enemy_boss::takeDamage(float amount) {
  startSequence(White(object(), kFlashSeconds));
  HP -= amount;
  requestBarRedraw();
  if (HP <= 0) Die();
}

Vec3 Enemy_boss::hitPoint() const { return (HitDian ? *HitDian : object()).position(); }

void Enemy_boss::HitOnUi() { floatHitLabel(hitPoint()); }

void Enemy_boss::Hit_Skill01OnUi() { floatSkillHitLabel(hitPoint()); }

void Enemy_boss::Hit_DeadOnUi() {
  floatLabel(game().UI_Hit_BossDead, game().UI_Hit_BossDead_china, hitPoint(), 1).moveBy({0, 2, 0});
}

}  // namespace lark
