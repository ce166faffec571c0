/*
 * Times the general attacks and launches their shots. A timed attack asks shotIsDue whether its
 * turn has come, starts its animation and then fires: volleys from several muzzles and delayed
 * shots run as sequences on the monster, spread over later frames, while a lone muzzle's volley
 * needs none. DropAttack has no timer and is held back by a flag instead.
 */
#include "hero/element_monster.h"
#include "monsters/enemy.h"
#include "monsters/testing.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr float kWindUpSeconds = 0.45f;

enum class Facing { AsTemplate, AsMuzzle };

Object& shoot(ObjectRef bullet, ObjectRef muzzle, Facing facing) {
  return facing == Facing::AsMuzzle ? spawnAligned(bullet, muzzle) : spawnAt(bullet, muzzle);
}

// The last muzzle decides, so a monster with thefire3 needs the other two set as well.
int muzzleCount(const Enemy& monster) { return monster.thefire3 ? 3 : monster.thefire2 ? 2 : 1; }

bool drawsSpecial(const Enemy& monster) { return monster.BulletSP >= randomInt(0, 10) && !monster.ThisNoSp; }

Enemy::Volley plainVolley(const Enemy& monster) {
  return {{{monster.start_firetime, monster.bulletTemplate},
           {monster.start_firetime_2, monster.bulletTemplate},
           {monster.start_firetime_3, monster.bulletTemplate}}};
}

Sequence stagger(Enemy& monster, Enemy::Volley volley, int count, Facing facing) {
  const ObjectRef muzzles[] = {monster.thefire, monster.thefire2, monster.thefire3};
  float waited = 0;
  for (int i = 0; i < count; ++i) {
    // Delays count from the start of the volley, so only the difference is waited: 0.2, 0.5 and
    // 0.9 give waits of 0.2, 0.3 and 0.4. This supposes that they do not decrease.
    co_await Wait{volley[i].delay - waited};
    waited = volley[i].delay;
    if (volley[i].bullet) shoot(volley[i].bullet, muzzles[i], facing);
  }
}

// A lone muzzle fires at once, and leftward whatever its shot's template says.
void fireVolley(Enemy& monster, const Enemy::Volley& volley, Facing facing) {
  if (const int count = muzzleCount(monster); count > 1) {
    monster.startSequence(stagger(monster, volley, count, facing));
  } else if (volley[0].bullet) {
    if (auto* shot = shoot(volley[0].bullet, monster.thefire, facing).find<Element_Monster>()) shot->direction = -1;
  }
}

}  // namespace

bool Enemy::shotIsDue(float& timer, float rate) {
  // The rate is in shots per second. At 0.5 the period is 2 s, and the wind-up comes as the timer
  // passes 1.55. At 4 the mark is -0.2, already behind a timer that restarts at 0, so there is no
  // wind-up.
  const float period = 1 / rate, windUpAt = period - kWindUpSeconds;
  const bool wasCalm = timer <= windUpAt;
  timer += frameTime();
  if (wasCalm && timer > windUpAt) pose("WindUp");
  if (timer <= period) return false;
  timer = 0;
  return true;
}

void Enemy::Fire() {
  // Off screen the timer stands still, because shotIsDue is not reached.
  if (!onScreen() || !shotIsDue(fireTimer, fireRate)) return;
  if (HaveAttack01) Attack01();
  Volley volley = plainVolley(*this);
  // At most one shot of a volley is special, and its muzzle is drawn at random.
  if (drawsSpecial(*this)) volley[randomInt(0, muzzleCount(*this))].bullet = bulletTemplate_SP;
  fireVolley(*this, volley, Facing::AsTemplate);
}

void Enemy::Fire_ToRot() {
  if (!shotIsDue(fireTimer, fireRate)) return;
  if (HaveAttack01) Attack01();
  fireVolley(*this, plainVolley(*this), Facing::AsMuzzle);
}

// Here `fireRate` is the time between jumps.
void Enemy::RunAttack() {
  // shotIsDue expects a rate, so the interval is inverted: a fireRate of 3 gives a period of 3 s.
  if (!shotIsDue(fireTimer, 1 / fireRate)) return;
  rigibody->addVelocity({0, forcerun});
  Attack01();
}

void Enemy::DropAttack() {
  if (!DropAttackstart || !testing->IsHero) return;
  // The flag is part of EnemyLife, so a reused monster gets its drop back.
  DropAttackstart = false;
  Attack01();
  instantiate(bulletTemplate).setPosition(thefire->position());
}

void Enemy::FireToHero() {
  const bool seen = (ReferenceObj && isOnScreen(ReferenceObj->position())) || onScreen();
  if (!seen || !shotIsDue(fireTimer, fireRate)) return;
  Attack01();
  startSequence(IE_FireToHero(start_firetime));
}

void Enemy::FireToHero2() {
  if (!shotIsDue(fireTimer, fireRate)) return;
  Attack02();
  // Two muzzles fire whatever muzzleCount would say, so thefire2 must be set.
  startSequence(stagger(*this, plainVolley(*this), 2, Facing::AsTemplate));
}

Sequence Enemy::IE_FireToHero(float delay, ObjectRef bullet) {
  Attacking = true;
  co_await Wait{delay};
  spawnAt(bullet, thefire);
  Attacking = false;
}

Sequence Enemy::IE_FireToHero(float delay) {
  co_await Wait{delay};
  // The draw is made after the wait, and an empty template means no shot.
  if (const ObjectRef bullet = drawsSpecial(*this) ? bulletTemplate_SP : bulletTemplate) spawnAt(bullet, thefire);
}

Sequence Enemy::IE_FireToRot3(Volley volley) { return stagger(*this, volley, 3, Facing::AsMuzzle); }

}  // namespace lark
