// What each kind of thing means to the pilot: the rules of the game, as a player has learnt them.

#include <algorithm>

#include "bosses/body/enemy_boss.h"
#include "bosses/brain/parts.h"
#include "hero/element_monster.h"
#include "hero/player.h"
#include "hero/porp.h"
#include "monsters/breakable_pieces.h"
#include "monsters/enemy.h"
#include "monsters/falling_pieces.h"
#include "monsters/spawning_pieces.h"
#include "monsters/trap.h"
#include "onemode/one_select.h"
#include "playtest/pilot/sight.h"

namespace lark {
namespace {

// The route planner scales a hazard's price by these, so touching something deadly weighs as much
// as four hits.
constexpr float kHit = 1, kDeath = 4;

float harmOfTag(const std::string& tag) {
  if (tag == "dead") return kDeath;
  return tag == "ATKCollider" || tag == "ATKCollider_1HP" || tag == "Parts" ? kHit : 0;
}

// Her plain shots fly on through a monster fired as a shot and one that carries skill points, and break a splitting
// one, which is best left alone. Any other ends them unharmed: standing behind it, she would fire in vain.
Nature ofShot(const Element_Monster& shot) {
  Nature nature{.foe = true, .harm = kHit, .golden = shot.IsSP, .hp = shot.HP};
  const bool passable = shot.IsSP || shot.side == SIDE::BULLERMONSTER || shot.side == SIDE::ENEMY_DeadDivision;
  if (!passable) nature.armour = Armour::Hard;
  return nature;
}

// A monster with both hero flags set counts as a boss, which also puts it on Pacing's clock. Kind
// Meiqi keeps the default Untouched, so she doesn't go after it unless it is vital.
Nature ofMonster(const Enemy& monster) {
  // Leaves only the harm: with armour Untouched, firstInLine looks past it and appealOf turns it
  // down.
  if (monster.death) return {.harm = kHit};
  const bool duel = monster.EnemyHero && monster.EnemyHero_EHLevel;
  Nature nature{.foe = true, .boss = duel, .vital = duel || monster.IsSupMonster, .harm = kHit, .hp = monster.HP};
  if (monster.attacktype != AttackType::Meiqi) nature.armour = monster.IsRebound ? Armour::Rebounding : Armour::Soft;
  return nature;
}

Nature ofBoss(const Enemy_boss& boss) {
  if (boss.death) return {.harm = kHit};
  const Armour armour = boss.IsRebound ? Armour::Rebounding : Armour::Soft;
  return {.foe = true, .boss = true, .vital = true, .harm = kHit, .armour = armour, .hp = boss.HP};
}

// The order decides when several flags are set: a part with both IsRebound and WUDI is Rebounding,
// which can make her hold her fire, and not Hard, which doesn't.
Armour armourOf(const Parts& part) {
  if (part.IsRebound) return Armour::Rebounding;
  if (part.IsSpDef) return Armour::MeleeOnly;
  if (part.WUDI) return Armour::Hard;
  return part.NoBullet ? Armour::Untouched : Armour::Soft;
}

Nature ofTrap(const Trap& trap) {
  using enum AttackType;
  // Three kinds can be broken, and only without WUDI; the rest stop shots as Hard. NoBullet
  // overrides both and leaves Untouched. A kind that gets no harm here can still get it from its
  // tag in natureOf.
  const AttackType kind = trap.attacktype;
  const bool breaks = !trap.WUDI && (kind == Trap_NormalLife || kind == Trap_Maozhua || kind == Trap_Gunshi);
  Nature nature{.foe = true, .harm = kind == Trap_Normal || kind == Trap_Caogun ? kHit : 0, .hp = trap.HP};
  if (!trap.NoBullet) nature.armour = breaks ? Armour::Soft : Armour::Hard;
  return nature;
}

// Worth counts double in appealOf: health is 4 to a wounded heroine and adds 8 there, but at full
// HP it is 0.5 and adds 1.
Nature ofPickUp(const Porp& item) {
  if (item.side_porp == SIDE_PORP::PORP_HP) return {.worth = heroine().HP < heroine().initHP ? 4.f : 0.5f};
  return {.worth = item.side_porp == SIDE_PORP::PORP_WEAPREN ? 1.f : 2.f};
}

Nature ofBreakable(float hp) { return {.foe = true, .armour = Armour::Soft, .hp = hp}; }

// The first component found settles it, so the order matters for an object that carries more than
// one. With none of them it is a door or nothing at all.
Nature ofComponents(const Object& object) {
  if (const auto* shot = object.find<Element_Monster>()) return ofShot(*shot);
  if (const auto* monster = object.find<Enemy>()) return ofMonster(*monster);
  if (const auto* item = object.find<Porp>()) return ofPickUp(*item);
  if (const auto* boss = object.find<Enemy_boss>()) return ofBoss(*boss);
  if (const auto* part = object.find<Parts>()) return {.foe = true, .armour = armourOf(*part), .hp = part->HP};
  if (const auto* trap = object.find<Trap>()) return ofTrap(*trap);
  if (const auto* vine = object.find<Trap_Tengman>()) {
    return {.foe = true, .vital = vine->IsSuoMonster, .armour = Armour::Soft, .hp = vine->HP};
  }
  if (const auto* net = object.find<Trap_Wangzi>()) {
    return {.foe = true, .harm = kHit, .armour = Armour::Soft, .hp = net->HP};
  }
  if (const auto* piece = object.find<Trap_FenLie>()) return ofBreakable(piece->HP);
  if (const auto* chili = object.find<Trap_FenLie_lajiao>()) return ofBreakable(chili->HP);
  if (const auto* nest = object.find<Trap_niaowo>()) return ofBreakable(nest->HP);
  return {.door = object.find<OneSelect>() != nullptr};
}

}  // namespace

// The tag can only add to what the components say. Something without a known component but tagged
// as a hit becomes a harmful foe that she dodges and doesn't aim at. Her own bullets get an empty
// Nature, which matters() keeps out of sight.
Nature natureOf(const Collider& collider) {
  const Object& object = collider.object();
  if (object.tag == "BulletPlayer") return {};
  Nature nature = ofComponents(object);
  const float tagged = harmOfTag(object.tag);
  nature.harm = std::max(nature.harm, tagged);
  // The tag "dead" brings harm without making a foe, so by itself it doesn't end a quiet stretch
  // in Pacing.
  if (tagged == kHit) nature.foe = true;
  return nature;
}

}  // namespace lark
