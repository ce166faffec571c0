/*
 * Decides what a shot does to itself when it touches something. onTriggerEnter deals with the
 * contacts that need no table, then builds a Contact, which sorts the shot into a Group and checks
 * the other object for every kind of target it may be. Each match picks a Target row, the group
 * picks the column, and meet carries out the flags found there. The matches share passed_: once
 * one sets it, the later ones are skipped and a plain shot lives on. The stay and exit handlers
 * only change the speed of Nodead shots.
 */
#include <array>

#include "bosses/body/enemy_boss.h"
#include "bosses/brain/parts.h"
#include "core/camera_shake.h"
#include "core/sound.h"
#include "hero/element.h"
#include "hero/element_monster.h"
#include "monsters/breakable_pieces.h"
#include "monsters/enemy.h"
#include "monsters/falling_pieces.h"
#include "monsters/spawning_pieces.h"
#include "monsters/testing.h"
#include "monsters/trap.h"
#include "platform/physics/collider.h"
#include "platform/render/trail.h"
#include "platform/script.h"

namespace lark {
namespace {

// The order is that of the columns in the Target tables, because meet uses the value as an index.
enum class Group { piercing, skill1, skill2, plain };

// What a shot does about one thing that it touches.
enum Reaction : unsigned {
  kNothing = 0,
  kHit = 1 << 0,     // Shows its hit effect.
  kShake = 1 << 1,   // Shakes the camera, if it is a shot that does.
  kSpend = 1 << 2,   // Ends, if it pierces only as far as its first target.
  kGlance = 1 << 3,  // Shows its no-hit effect and ends.
  kClink = 1 << 4,   // Shows its no-hit effect, with a sound.
  kPass = 1 << 5,    // Flies on and heeds nothing else about this contact. A plain shot ends unless it passes.
};
constexpr unsigned kStrike = kHit | kShake;

// A reaction for each Group.
using Target = std::array<unsigned, 4>;

// clang-format off
//                                  piercing          skill 1   skill 2   plain
constexpr Target kFoe            = {kStrike | kSpend, kStrike,  kStrike,  kStrike};
constexpr Target kBreakable      = {kStrike | kSpend, kStrike,  kHit,     kStrike};
constexpr Target kPart           = {kHit | kSpend,    kHit,     kHit,     kHit};
constexpr Target kArmour         = {kGlance,          kGlance,  kPass,    kGlance};
// Differs from kArmour only for piercing shots, which strike and fly on.
constexpr Target kCutArmour      = {kStrike,          kGlance,  kPass,    kGlance};
constexpr Target kInvinciblePart = {kPass,            kGlance,  kPass,    kGlance};
constexpr Target kHardStone      = {kClink,           kClink,   kPass,    kClink};
// Plain shots clink and then end in resolve, since nothing here lets them pass; the other groups
// take no notice.
constexpr Target kHardTrap       = {kNothing,         kNothing, kNothing, kClink};
constexpr Target kHardShot       = {kClink,           kClink,   kNothing, kClink};
constexpr Target kSkillPointShot = {kNothing,         kNothing, kNothing, kPass};
constexpr Target kThinAir        = {kPass,            kPass,    kPass,    kPass};
// clang-format on

bool endsAtFirstTarget(const Element& shot) {
  // PLAYER07_SUP is absent, so it keeps flying through targets that spend a PLAYER07.
  return shot.side == SIDE::PLAYER07 || shot.side_sup == SIDE_sup::PB04_a2_sup;
}

bool cutsArmour(const Element& shot) {
  return shot.side == SIDE::PLAYER03 || shot.side == SIDE::PLAYER09 || shot.side_sup == SIDE_sup::PetNodead;
}

Group groupOf(const Element& shot) {
  // Tested before side, since these two would otherwise be judged by their side alone and could
  // come out as plain.
  if (shot.side_sup == SIDE_sup::PB04_a2_sup || shot.side_sup == SIDE_sup::PB04_a3_sup) return Group::piercing;
  switch (shot.side) {
    case SIDE::PLAYER03:
    case SIDE::PLAYER07:
    case SIDE::PLAYER07_SUP:
    case SIDE::PLAYER08:
    case SIDE::PLAYER09:
    case SIDE::Nodead: return Group::piercing;
    case SIDE::PLAYERSKILL01: return Group::skill1;
    case SIDE::PLAYERSKILL02: return Group::skill2;
    default: return Group::plain;
  }
}

const Target& targetOf(const Parts& part, const Element& shot) {
  // Armour outranks the other flags: a part with both IsSpDef and NoBullet still makes a plain
  // shot glance off.
  if (part.IsSpDef) return cutsArmour(shot) ? kCutArmour : kArmour;
  if (part.WUDI) return kInvinciblePart;
  return part.NoBullet ? kThinAir : kPart;
}

const Target& targetOf(const Trap& trap) {
  if (trap.NoBullet) return kThinAir;
  switch (trap.attacktype) {
    case AttackType::Trap_NormalLife:
    case AttackType::Trap_Maozhua: return kBreakable;
    // The only trap type here whose WUDI matters; with it set, the stone clinks.
    case AttackType::Trap_Gunshi: return trap.WUDI ? kHardStone : kBreakable;
    default: return kHardTrap;
  }
}

bool isSetPiece(const Object& object) {
  return object.find<Trap_Tengman>() || object.find<Trap_FenLie>() || object.find<Trap_niaowo>() ||
         object.find<Trap_Wangzi>() || object.find<Trap_FenLie_lajiao>();
}

bool isFoe(const Object& object) { return object.find<Enemy>() || object.find<Enemy_boss>(); }

// One shot touching one object, which may be several kinds of target at once.
class Contact {
 public:
  Contact(Element& shot, Object& other) : shot_(shot), other_(other), group_(groupOf(shot)) {}

  // The order counts, as a pass silences only what comes after it. An object that is tagged
  // ATKCollider and also has an Enemy meets kFoe twice, and shows two hits.
  void resolve() {
    if (other_.tag == "ATKCollider") meet(kFoe);
    if (const auto* monster = other_.find<Enemy>()) meet(kFoe, monster->HitDian);
    if (const auto* boss = other_.find<Enemy_boss>()) meet(kFoe, boss->HitDian);
    if (isSetPiece(other_)) meet(kBreakable);
    if (const auto* part = other_.find<Parts>()) {
      // Armour with no point of its own shows a broad shot's hit at the shot. For other parts a
      // null point makes meet fall back to the touched object.
      meet(targetOf(*part, shot_), part->IsSpDef && !part->DeadEfDian ? ObjectRef(shot_.object()) : part->DeadEfDian);
    }
    if (const auto* trap = other_.find<Trap>()) meet(targetOf(*trap));
    if (auto* enemyShot = other_.find<Element_Monster>()) meetEnemyShot(*enemyShot);
    // A plain shot ends here even if nothing above matched, as on bare scenery.
    if (group_ == Group::plain && !passed_) despawn(shot_.carrier());
  }

 private:
  void meetEnemyShot(Element_Monster& enemyShot) {
    if (enemyShot.side == SIDE::INVINCIBLE) meet(kHardShot);
    // If the contact has already passed, the enemy shot is not marked dead. Otherwise the mark is
    // set and both groups of later checks are skipped, so the shot flies on.
    if (enemyShot.side == SIDE::BULLERMONSTER && !passed_) {
      enemyShot.isdead = true;
      meet(kThinAir);
    }
    // Comes before the division check, so a plain shot that passes an IsSP shot does not also
    // strike it as breakable.
    if (enemyShot.IsSP) meet(kSkillPointShot);
    if (enemyShot.side == SIDE::ENEMY_DeadDivision) meet(kBreakable);
  }

  void meet(const Target& target, ObjectRef hitPoint = {}) {
    if (passed_) return;
    const unsigned reaction = target[static_cast<int>(group_)];
    if (reaction & kShake) shake();
    // Narrow shots ignore hitPoint and show the hit where they are. Broad ones use it when given,
    // or else the target's position.
    if (reaction & kHit) show(shot_.HitEffect, !isBroad() ? shot_.object() : hitPoint ? *hitPoint : other_);
    if (reaction & (kGlance | kClink)) show(shot_.NoHitEffect, shot_.object());
    if (reaction & kClink && shot_.NoHitEffect) Sound::PlayAudioByName("se_taavoo_buttle_nohit");
    // For example, a PLAYER07 that meets an Enemy shows its hit, then ends by kSpend; a PLAYER03
    // with the same flags carries on.
    if (reaction & kGlance || (reaction & kSpend && endsAtFirstTarget(shot_))) despawn(shot_.carrier());
    passed_ = reaction & kPass;
  }

  // The middle of a swing or a skill may be far from what it strikes, so their hits show on the target.
  bool isBroad() const { return shot_.side == SIDE::PLAYER03 || group_ == Group::skill1 || group_ == Group::skill2; }

  void shake() const {
    // Skill 1 has its own switch and strength; skill 2 goes by CanShake like the rest.
    if (group_ == Group::skill1 ? shot_.IsShake : shot_.CanShake)
      CameraShake::ShakeAni(group_ == Group::skill1 ? 4 : 7);
  }

  static void show(ObjectRef effect, const Object& place) {
    if (effect) spawnAt(effect, place.position());
  }

  Element& shot_;
  Object& other_;
  Group group_;
  bool passed_ = false;
};

}  // namespace

void Element::onTriggerEnter(Collider& collider) {
  Object& other = collider.object();
  // Any contact cuts the trail, even one that is ignored further down.
  if (HaveTuowei) object().get<Trail>().setEnabled(false);
  const bool heedsKillZones = side_sup == SIDE_sup::PB04_a3_sup;
  // Stands above the Testing check, so a "dead" zone counts even on a Testing object, while
  // "BulletDead" does not.
  if (heedsKillZones && other.tag == "dead") despawn(carrier());
  if (side == SIDE::PLAYERSKILL03 || other.find<Testing>()) return;
  if (heedsKillZones && other.tag == "BulletDead") despawn(carrier());
  Contact(*this, other).resolve();
}

void Element::onTriggerStay(Collider& other) {
  // Set from InitSpeed and not from speed, so repeated calls do not add up: 12 stays at 6 for as
  // long as the contact lasts.
  if (side == SIDE::Nodead && isFoe(other.object())) speed = InitSpeed / 2;
}

void Element::onTriggerExit(Collider& other) {
  // If another foe still overlaps, its next stay call slows the shot again.
  if (side == SIDE::Nodead && isFoe(other.object())) speed = InitSpeed;
}

}  // namespace lark
