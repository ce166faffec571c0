/*
 * Decides what a touch does to a monster. A player's shot goes from onTriggerEnter to meetShot,
 * which sends it back or, if the monster is alive, asks admit whether it counts and hands its
 * power to damage, where running out of HP leads to Die. Gas and a landing passenger leave that
 * path early, and a lingering shot takes its own through onTriggerStay. Short locks limit how
 * often the skills can hit.
 */
#include "core/hit_feedback.h"
#include "hero/element.h"
#include "hero/element_monster.h"
#include "hero/player.h"
#include "monsters/enemy.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr float kLingeringHitPeriod = 0.3f;

// Whether the shot counts. If so, this shows its label and sets its lock.
bool admit(Enemy& monster, SIDE side) {
  // The flag has to be a field of the monster, because the sequence that unlocks it outlasts this
  // call.
  const auto skillHit = [&](bool& canHit, float seconds) {
    monster.Hit_Skill01OnUi();
    monster.startSequence(lockFor(canHit, seconds));
    return true;
  };
  switch (side) {
    // While locked, this skill and the next are refused outright, with neither label nor damage.
    case SIDE::PLAYERSKILL01: return monster.skill01_CanHit && skillHit(monster.skill01_CanHit, 0.3f);
    case SIDE::PLAYERSKILL02: return monster.skill02_CanHit && skillHit(monster.skill02_CanHit, 0.1f);
    case SIDE::PLAYERSKILL03:
      // During its lock, skill 3 still counts, but as an ordinary hit with the plain label.
      if (monster.skill03_CanHit) return monster.onScreen() && skillHit(monster.skill03_CanHit, 0.1f);
      break;
    case SIDE::PLAYER07:
    case SIDE::PLAYER08:
    case SIDE::PLAYER09:
    case SIDE::PLAYER07_SUP:
      if (!monster.onScreen()) return false;
      // These shots set skill 3's lock without testing it, so it never turns them away.
      monster.startSequence(lockFor(monster.skill03_CanHit, 0.1f));
      break;
    default: break;
  }
  monster.HitOnUi();
  return true;
}

void damage(Enemy& monster, float power) {
  monster.startSequence(White(monster.object(), 0.1f));
  monster.HP -= power;
  if (monster.HP <= 0) monster.Die();
}

ObjectRef reboundOf(const Enemy& monster, SIDE side) {
  // Both range tests rely on the order of SIDE: a weapon's variants must stay between the two
  // bounds named here.
  if (side >= SIDE::PLAYER && side <= SIDE::PLAYER01_4) return monster.Rebound_Bullet_tavo01;
  if (side >= SIDE::PLAYER04 && side <= SIDE::PLAYER04_4) return monster.Rebound_Bullet_tavo04;
  return side == SIDE::PLAYERSKILL01 ? monster.Rebound_Bullet_tavo_sk01 : ObjectRef{};
}

void meetShot(Enemy& monster, const Element& shot) {
  // This comes before the death check and returns in either case, so a shot does no damage here
  // even if there is no template to send back.
  if (monster.IsRebound) {
    if (const ObjectRef returned = reboundOf(monster, shot.side)) spawnAt(returned, shot.object().position());
    return;
  }
  if (monster.death) return;
  if (monster.attacktype == AttackType::Haidan) {
    // The launch precedes admit, so even a shot that is refused there knocks it about.
    monster.rigibody->launch({randomFloat(-1.3f, 1.3f), randomFloat(3.5f, 6.2f)});
  }
  if (admit(monster, shot.side)) damage(monster, shot.Power);
}

// Gas feels nothing but a flame, which turns it into a blast of its own size.
void meetAsGas(Enemy& gas, const Object& other) {
  const auto* flame = other.find<Element_Monster>();
  if (!flame || flame->side != SIDE::Meiqihuo || gas.death) return;
  Object& blast = spawnAt(gas.bulletTemplate, gas.object().position());
  blast.setLocalScale(gas.object().localScale());
  auto& reach = blast.get<CapsuleCollider>();
  // A gas scaled to 1.5 gives the blast a height and a radius of 1.6.
  reach.height = reach.radius = gas.object().localScale().x + 0.1f;
  // Die is bypassed, so there are no pick-ups and OnDeath is not raised.
  gas.death = true;
  gas.remove(gas.object());
}

Vec3 hitPoint(const Enemy& monster) { return (monster.HitDian ? *monster.HitDian : monster.object()).position(); }

}  // namespace

void Enemy::onTriggerEnter(Collider& collider) {
  const Object& other = collider.object();
  if (other.tag == "MustDead") object().destroy();
  if (AtHeroIsDead && other.find<Player>()) Die();
  // Gas stops here, so the zones and shots below do not affect it.
  if (attacktype == AttackType::Meiqi) return meetAsGas(*this, other);
  // After a landing the object has been despawned, so nothing more may be done with it.
  if (combi == COMBI::Combi_qingwafeitian && landsOn(other)) return;
  if (attacktype == AttackType::Xiaohuohu) {
    if (other.tag == "Dimian") CanJump = true;
    // This removes the object itself rather than its carrier, whatever TagDead_isdead says.
    if (other.tag == "dead") remove(object());
  }
  if (TagDead_isdead && other.tag == "dead") remove(carrier());
  if (const auto* shot = other.find<Element>(); shot && other.tag == "BulletPlayer") meetShot(*this, *shot);
}

void Enemy::onTriggerStay(Collider& collider) {
  const auto* shot = collider.object().find<Element>();
  if (death || !shot || shot->side_sup != SIDE_sup::PB02_a3_sup) return;
  // Contact adds up step by step, and every 0.3 s brings one hit of full Power. admit is not
  // asked, so the skill locks play no part.
  StayTime += frameTime();
  if (StayTime < kLingeringHitPeriod) return;
  StayTime = 0;
  HitOnUi();
  damage(*this, shot->Power);
}

void Enemy::onCollisionEnter(Collider& collider) {
  const Object& other = collider.object();
  switch (attacktype) {
    case AttackType::Qingwa:
      if (other.tag == "Dimian") CanJump = true;
      break;
    case AttackType::Bugou: CanJump = true; break;
    case AttackType::Tiaotiaojinyu:
      if (other.tag != "Shuimian") break;
      spawnAt(effect_jump, object().position());
      Run();
      break;
    // Bangchuixiong stops flying and then runs, as the kinds without a case of their own do.
    case AttackType::Bangchuixiong: isflying = false; [[fallthrough]];
    default: Run();
  }
}

void Enemy::HitOnUi() {
  if (attacktype != AttackType::Ciwei_boss) floatHitLabel(hitPoint(*this));
}

void Enemy::Hit_Skill01OnUi() {
  if (attacktype != AttackType::Ciwei_boss) floatSkillHitLabel(hitPoint(*this));
}

}  // namespace lark
