/*
 * Moves a pet after the heroine and times its shots, once the game's TimeStart is set. The gunner
 * fires up to three guns chosen by her level of skill 4. The other kind only runs a timer in its
 * step, and the shot itself comes from the trigger callback while something is inside.
 */
#include "hero/pet.h"

#include "core/game.h"
#include "hero/element.h"
#include "hero/player.h"
#include "platform/animation/animator.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr int kNoGun = -1;
// For each level of skill 4, which of `gunShots` the three guns fire.
constexpr int kGuns[][3] = {
    {0, kNoGun, kNoGun}, {0, 1, kNoGun}, {2, 1, kNoGun}, {2, 3, kNoGun}, {2, 3, 4},
};

// Within this of its place it slows to half speed.
constexpr float kEasingDistance = 0.2f;

}  // namespace

void Pet::describe(Schema& s) {
  FIELDS(s, side_pet, ani, thefire, Def, speed, julishuzhi, juli, Start_MoveTime, MoveTime, Bullet02);
  s.family("Pet01Bullet_lv##", gunShots);
  s.field("fireTimer", gunTimers[0]);
  s.field("fireTimer2", gunTimers[1]);
  s.field("fireTimer3", gunTimers[2]);
  METHODS(s, Pet01_Out, Pet02_Out, Attack01, Attack02, Pet02Fire);
}

void Pet::onCreate() { ani = object().get<Animator>(); }

void Pet::comeOut() {
  if (object().isActiveSelf()) return;
  // One kind appears above her and the other below, each at the very distance where following
  // stops.
  const Vec3 side{0, side_pet == SIDE_PET::PET01 ? julishuzhi : -julishuzhi, 0};
  object().setPosition(heroine().object().position() + side);
  object().show();
}

void Pet::onStep(float dt) {
  if (!game().TimeStart) return;
  if (side_pet == SIDE_PET::PET01) {
    fireGuns(dt);
  } else {
    Pet02Fire();
  }
  follow(dt);
}

void Pet::onTriggerStay(Collider& /*other*/) {
  // For the gunner this timer is also that of its first gun, so a shot from either one delays the
  // other.
  if (fireIfDue(Bullet02, gunTimers[0]) && side_pet == SIDE_PET::PET01) Attack02();
}

void Pet::Pet02Fire() { gunTimers[0] += frameTime(); }

void Pet::fireGuns(float dt) {
  const int level = heroine().levels[Upgrade::Skill04];
  // Levels 0 to 4 have a row. Level 2 reads {2, 1, kNoGun}: gunShots[2], gunShots[1] and an idle
  // third gun.
  if (level < 0 || level >= std::ssize(kGuns)) return;
  for (std::size_t gun = 0; gun < gunTimers.size(); ++gun) {
    const int shot = kGuns[level][gun];
    if (shot == kNoGun) continue;
    gunTimers[gun] += dt;
    if (fireIfDue(gunShots[shot], gunTimers[gun])) Attack01();
  }
}

bool Pet::fireIfDue(ObjectRef shot, float& timer) {
  if (!isDue(timer, shot)) return false;
  spawnAt(shot, thefire);
  timer = 0;
  return true;
}

void Pet::follow(float dt) {
  const Vec3 her = heroine().object().position();
  const Vec3 here = object().position();
  MoveTime += dt;
  // Between measurements the pet moves by the old distance. With julishuzhi at 0.5, a measured 0.6
  // gives half speed, 0.8 full speed and 0.5 none.
  if (MoveTime > Start_MoveTime) {
    juli = glm::distance(her, here);
    MoveTime = 0;
  }
  if (juli <= julishuzhi) return;
  const float pace = juli < julishuzhi + kEasingDistance ? speed / 2 : speed;
  object().setPosition(moveToward(here, her, pace * dt));
}

void Pet::Attack01() { ani->trigger("Attack01"); }

void Pet::Attack02() { ani->trigger("Attack02"); }

void Pet::Pet01_Out() { leave(heroine().Pet01_On); }

void Pet::Pet02_Out() { leave(heroine().Pet02_On); }

void Pet::leave(bool& out) {
  // The flag falls at once, but the pet stays active for another second, during which comeOut does
  // nothing.
  out = false;
  startSequence(YinCang());
}

Sequence Pet::YinCang() {
  ani->trigger("Dead");
  co_await Wait{1};
  object().hide();
}

}  // namespace lark
