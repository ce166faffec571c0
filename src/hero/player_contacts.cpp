/*
 * Turns what the heroine touches into damage, pick-ups, wind, splashes and score. Entering and
 * staying in a trigger pass one gate, which shuts when she is dead and lets only items through
 * while she is invincible. Leaving has no gate, so splash and wind are cleared in any state. Solid
 * contacts have their own, shorter chain of rules.
 */
#include <algorithm>

#include "bosses/body/enemy_boss.h"
#include "hero/element_monster.h"
#include "hero/player.h"
#include "hero/porp.h"
#include "monsters/breakable_pieces.h"
#include "monsters/enemy.h"
#include "monsters/falling_pieces.h"
#include "monsters/trap.h"
#include "monsters/trap_feng.h"
#include "platform/physics/collider.h"
#include "platform/script.h"

// Nothing else takes her HP: whatever touches her is judged here, by its tag and its components.

namespace lark {
namespace {

constexpr int kLightShake = 1, kHeavyShake = 2;

struct ShotRule {
  SIDE side;
  int shake;
};

// Shots of any other kind pass through her.
constexpr ShotRule kHarmfulShots[] = {
    {SIDE::ENEMY, kLightShake},         {SIDE::Boss_Whirl, kLightShake},
    {SIDE::BOSS_yu, kLightShake},       {SIDE::ENEMY_DeadDivision, kLightShake},
    {SIDE::FORCEBULLET, kLightShake},   {SIDE::TRAPBULLET, kLightShake},
    {SIDE::BULLERMONSTER, kHeavyShake}, {SIDE::BOSS, kHeavyShake},
    {SIDE::ENEMY_V, kHeavyShake},       {SIDE::INVINCIBLE, kHeavyShake},
};

// Fewer kinds than in kHarmfulShots: a BOSS shot, for one, hurts through a trigger but not by this
// rule.
bool hurtsWhenSolid(SIDE side) {
  return side == SIDE::Boss_Whirl || side == SIDE::ENEMY || side == SIDE::BULLERMONSTER;
}

bool hurts(const Trap& trap) {
  return trap.attacktype == AttackType::Trap_Caogun || trap.attacktype == AttackType::Trap_Normal;
}

// "ATKCollider" counts only on something that takes part in the fight.
bool isInTheFight(const Object& other) {
  // Trap is also looked for among the parents, so a collider on a child of a trap counts.
  return other.find<Element_Monster>() || other.find<Enemy>() || other.find<Enemy_boss>() || other.findUpward<Trap>() ||
         other.find<Porp>() || other.find<Trap_Tengman>();
}

bool feels(const Player& player, const Object& other) {
  // An item gets past invincibility, so protection after a hit does not keep her from collecting.
  return !player.death && (!player.IsInvincible() || other.find<Porp>());
}

}  // namespace

// Every rule that matches applies, so one contact may cost several HP.
void Player::onTriggerEnter(Collider& collider) {
  Object& other = collider.object();
  if (!feels(*this, other)) return;

  if (other.tag == "dead") Die();
  if (other.tag == "Pubu") ef_shuihua->show();
  if (other.tag == "ATKCollider_1HP" || other.tag == "Parts") takeHit(1, kHeavyShake);
  if (other.tag == "ATKCollider" && isInTheFight(other)) takeHit(1, kHeavyShake);
  // The gate was asked once, at the top. An Enemy tagged "ATKCollider" matches here and in the
  // line before, and so calls takeHit twice with 1.
  if (other.find<Enemy>()) takeHit(1, kHeavyShake);
  if (const Trap* trap = other.find<Trap>(); trap && hurts(*trap)) takeHit(trap->Power, kLightShake);
  if (const Element_Monster* shot = other.find<Element_Monster>()) {
    const auto rule = std::ranges::find(kHarmfulShots, shot->side, &ShotRule::side);
    // The shot brings the damage and the table only the shake; a side that is not listed does
    // nothing.
    if (rule != std::end(kHarmfulShots)) takeHit(shot->Power, rule->shake);
  }
  if (other.find<Enemy_boss>()) takeHit(1, kHeavyShake);
  // Death is tested again because a rule above may just have killed her.
  if (Porp* item = other.find<Porp>(); item && other.tag == "Porps" && !death) collect(*item);
}

void Player::onTriggerStay(Collider& collider) {
  const Object& other = collider.object();
  if (!feels(*this, other)) return;

  // Repeats the rule for entering, since a waterfall entered while she was invincible was ignored
  // then.
  if (other.tag == "Pubu") ef_shuihua->show();
  if (const Trap_Feng* wind = other.find<Trap_Feng>()) {
    // The cast turns a negative type into a huge number, so this one comparison keeps the index
    // within 0 to 7.
    if (const auto way = static_cast<std::size_t>(wind->type); way < InFeng.size()) InFeng[way] = true;
  }
  if (other.find<Enemy_boss>()) takeHit(1, kHeavyShake);
  if (other.tag == "dead") Die();
  if (other.tag == "ATKCollider_1HP") takeHit(1, kHeavyShake);
  if (other.find<Trap_Wangzi>()) object().setPosition(other.position());
}

void Player::onTriggerExit(Collider& collider) {
  const Object& other = collider.object();
  if (other.name == "ScoreArea" && OnScore) OnScore(1);
  // Clears all eight directions, even if she is still inside another zone; that one sets its own
  // again through onTriggerStay.
  if (other.find<Trap_Feng>()) InFeng = {};
  if (other.tag == "Pubu") ef_shuihua->hide();
}

// She is solid only while she runs. The ground ends a jump, and at most one kind of harm applies.
void Player::onCollisionEnter(Collider& collider) {
  const Object& other = collider.object();
  // Stands before the invincibility test, so that she can land while nothing hurts her.
  if (IsRunPlay && isAirborne() && other.layer == "ground") Run();
  if (IsInvincible()) return;
  const Element_Monster* shot = other.find<Element_Monster>();

  // The order decides when several rules match: a "Trap_ZD" object that is also an Enemy costs 1
  // HP through loseHp, without the shake of takeHit.
  if (other.tag == "Trap_ZD" || other.tag == "Trap_BY") {
    loseHp(1);
  } else if (other.tag == "ATKCollider_1HP") {
    takeHit(1, kHeavyShake);
  } else if (shot && hurtsWhenSolid(shot->side)) {
    loseHp(shot->Power);
  } else if (other.find<Enemy>()) {
    takeHit(1, kHeavyShake);
  }
}

}  // namespace lark
