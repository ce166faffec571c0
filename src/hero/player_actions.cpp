#include "core/game.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "platform/input/input.h"

namespace lark {
namespace {

constexpr int kTopSpLevel = 4;

struct SkillAction {
  const char* action;
  Skill inTheRun;
  int storySlot;  // The story has only two.
};
constexpr int kNoSlot = -1;

// Of two that are held together, the earlier gets her points.
constexpr SkillAction kSkillActions[] = {
    {"Skill2", Skill::Skill02, 1},
    {"Skill1", Skill::Skill01, 0},
    {"Skill3", Skill::Skill03, kNoSlot},
    {"Skill4", Skill::Skill04, kNoSlot},
};

bool canStartSuper(const Player& player) {
  const int capLevel = player.levels[Upgrade::Sp];
  return capLevel >= 0 && capLevel <= kTopSpLevel && player.SkillPoint >= InGame::kSuperThreshold && !player.IsSupre;
}

void startFiring(Weapon weapon) {
  hud().fire(weapon);
  hud().hold(weapon);
}

// A trigger goes by whether it is held, not by its press: one pressed through a loading screen or held through her
// fall and respawn keeps firing once she can, as does one held after a pause.
void readTriggers() {
  if (input().held("Fire1") && !hud().Bullet_Fireing) hud().FireBullet_0n();
  if (input().released("Fire1")) hud().FireBullet_off();

  if (const Weapon second = hud().Bullet02Num; isMainWeapon(second) || second == Weapon::Melee) {
    if (input().held("Fire2") && !hud().holds(second)) startFiring(second);
    if (input().released("Fire2")) hud().release(second);
  }
  if (const Weapon prop = hud().Bullet03Num; isPropWeapon(prop)) {
    if (input().held("Prop") && !hud().holds(prop) && hud().Bullet_Prop_Number >= 1) startFiring(prop);
    if (input().released("Prop")) hud().release(prop);
  }
}

// A held key asks in every frame, so the skill goes off as soon as it is ready and paid for.
void readSkills() {
  for (const SkillAction& skill : kSkillActions) {
    if (!input().held(skill.action)) continue;
    if (game().Mode == GameMode::Run) {
      hud().castRunSkill(skill.inTheRun);
    } else if (skill.storySlot != kNoSlot) {
      hud().castFromSlot(skill.storySlot);
    }
  }
}

}  // namespace

void Player::readActions() {
  if (input().pressed("Super") && canStartSuper(*this)) hud().StartSuper();
  if (input().pressed("Change")) Buller01NumSwitch();
  readTriggers();
  readSkills();
}

}  // namespace lark
