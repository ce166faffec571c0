// The species that are known by how they fire.

#include <array>
#include <utility>

#include "core/sound.h"
#include "monsters/enemy.h"
#include "monsters/species/behaviours.h"
#include "monsters/testing.h"
#include "platform/render/camera.h"
#include "platform/script.h"

namespace lark {
namespace {

// --- Two timers: a light attack at `fireRate` and a heavy one at `force`. Each holds the other back a little.

void advanceTimers(Enemy& enemy) {
  enemy.fireTimer += frameTime();
  enemy.fireTimer2 += frameTime();
}

// Restarts the timer if it is due. At a rate of 0 it never is.
bool takeTurn(float& timer, float rate) {
  // A rate of 2 is due once the timer has passed 0.5 seconds. Dividing by a rate of 0 gives
  // infinity, which no timer passes.
  if (timer <= 1 / rate) return false;
  timer = 0;
  return true;
}

void shootAfter(Enemy& enemy, float delay, ObjectRef shot) { enemy.startSequence(enemy.IE_FireToHero(delay, shot)); }

// With a `fireRate` of 1 and a `force` of 0.2, the heavy attack needs 5 seconds on its timer. Six
// light ones have taken 1.2 off it by the sixth second, so it comes after about 6.2. The light
// timer then drops from 0.2 to -0.8, and the next light attack is 1.8 seconds away. The light
// attack is judged first, so its 0.2 can put off a heavy one that had just come due.
void fireQuickOrCharged(Enemy& enemy) {
  advanceTimers(enemy);
  if (takeTurn(enemy.fireTimer, enemy.fireRate)) {
    enemy.fireTimer2 -= 0.2f;
    enemy.Attack01();
    shootAfter(enemy, 0.25f, enemy.bulletTemplate);
  }
  if (takeTurn(enemy.fireTimer2, enemy.force)) {
    enemy.fireTimer -= 1;
    enemy.Attack02();
    shootAfter(enemy, 1, enemy.bulletTemplate2);
  }
}

void FireToHero_atk02(Enemy& snake) {
  if (!snake.onScreen() || !snake.shotIsDue(snake.fireTimer2, snake.force)) return;
  snake.Attack02();
  snake.startSequence(snake.IE_FireToHero(snake.start_firetime_2));
}

Sequence AttackWait(Enemy& lizard, float seconds) {
  // `JuxiPlay` stops both timers while this is up, so the length of an attack is added to the
  // pause before the next one.
  lizard.Attacking = true;
  co_await Wait{seconds};
  lizard.Attacking = false;
}

Sequence IE_JuxiAtk01(Enemy& lizard) {
  for (int shot = 0; shot < 6; ++shot) {
    // The six shots leave 0.9, 1.2, 1.5, 1.8, 2.1 and 2.4 seconds after the start, within the 3
    // seconds for which `JuxiPlay` holds the timers.
    co_await Wait{shot == 0 ? 0.9 : 0.3};
    spawnAt(lizard.bulletTemplate, lizard.thefire2);
  }
}

// --- Cycles: each ends by raising the flag that starts the next.

Sequence IE_Ciweiplay(Enemy& hedgehog) {
  // Stays down for the whole cycle of 4.5 seconds, so that one cycle runs at a time. `IsRebound`
  // is lowered for the last 2.5 of them, from the attack on.
  hedgehog.ciweicanfire = false;
  co_await Wait{2};
  hedgehog.IsRebound = false;
  hedgehog.Attack01();
  const ObjectRef quill = hedgehog.bulletTemplate;
  hedgehog.startSequence(hedgehog.IE_FireToRot3({{{0.2f, quill}, {0, quill}, {0, quill}}}));
  co_await Wait{2.5};
  hedgehog.IsRebound = true;
  hedgehog.ciweicanfire = true;
}

Sequence XiguaxongAttack(Enemy& bear) {
  for (int shot = 0; shot < 5; ++shot) {
    co_await Wait{0.13};
    spawnAt(bear.bulletTemplate, bear.thefire);
  }
}

Sequence IE_Pitiplay(Enemy& shrimp) {
  shrimp.pitifire = false;
  std::array<float, 3> delays;
  // With three delays of 0.05 to 0.15 seconds, a cycle lasts from 0.85 to 1.15 seconds in all.
  for (float& delay : delays) delay = randomFloat(0.05f, 0.15f);
  co_await Wait{0.3};
  shrimp.Attack01();
  for (const float delay : delays) {
    co_await Wait{delay};
    spawnAligned(shrimp.bulletTemplate, shrimp.thefire);
  }
  co_await Wait{0.4};
  shrimp.pitifire = true;
}

Sequence IE_Dajinyuplay(Enemy& fish) {
  fish.dajinyufire = false;
  fish.Attack01();
  co_await Wait{0.45};
  spawnAligned(fish.bulletTemplate, fish.thefire);
  co_await Wait{0.55};
  fish.dajinyufire = true;
}

Sequence IE_Dianmanplay(Enemy& eel) {
  eel.pitifire = false;
  eel.Attack01();
  Sound::PlayAudioByName("se_monster_dianman");
  const std::array muzzles{eel.thefire, eel.thefire2, eel.thefire3};
  for (std::size_t i = 0; i < muzzles.size(); ++i) {
    // The three muzzles fire at 0.1, 0.25 and 0.4 seconds. The flag goes up again at 1.5, which
    // sets the pace of the volleys.
    co_await Wait{i == 0 ? 0.1 : 0.15};
    spawnAligned(eel.bulletTemplate, muzzles[i]);
  }
  co_await Wait{1.1};
  eel.pitifire = true;
}

Sequence IE_BianfuPlay(Enemy& bat) {
  co_await Wait{0.8};
  // A draw of 0 to 2 gives the first attack, 3 to 5 the second, and 6 or more the skill, whose
  // shot is the template in `effect_jump`.
  const int draw = randomInt(0, 10);
  if (draw < 3) {
    bat.Attack01();
    shootAfter(bat, 1, bat.bulletTemplate);
  } else if (draw < 6) {
    bat.Attack02();
    shootAfter(bat, 1, bat.bulletTemplate2);
  } else {
    bat.Skill01();
    shootAfter(bat, 0.5f, bat.effect_jump);
  }
  co_await Wait{1.5};
  bat.CanJump = false;
}

}  // namespace

// Off screen both timers stand still, so the rabbit doesn't arrive with attacks saved up. Unlike
// `fireQuickOrCharged`, its heavy attack sets the light timer to 0 instead of taking a second off
// it.
void LantuziPlay(Enemy& rabbit) {
  if (!rabbit.onScreen()) return;
  advanceTimers(rabbit);
  if (takeTurn(rabbit.fireTimer, rabbit.fireRate)) {
    rabbit.fireTimer2 -= 0.3f;
    rabbit.Attack01();
    shootAfter(rabbit, 0.2f, rabbit.bulletTemplate);
  }
  if (takeTurn(rabbit.fireTimer2, rabbit.force)) {
    rabbit.fireTimer = 0;
    rabbit.Attack02();
    shootAfter(rabbit, 0.2f, rabbit.bulletTemplate2);
  }
}

void HongtuziPlay(Enemy& rabbit) {
  rabbit.object().moveBy({rabbit.forcerun * frameTime(), 0, 0});
  if (rabbit.onScreen()) fireQuickOrCharged(rabbit);
}

// There is no check of the screen here, so the timers also run while the glider is out of view.
void MidaiwuPlay(Enemy& glider) { fireQuickOrCharged(glider); }

void ShePlay(Enemy& snake) {
  snake.FireToHero();
  FireToHero_atk02(snake);
}

void JuxiPlay(Enemy& lizard) {
  if (!lizard.Attacking) advanceTimers(lizard);
  if (takeTurn(lizard.fireTimer, lizard.fireRate)) {
    lizard.fireTimer2 -= 0.1f;
    lizard.Attack01();
    lizard.startSequence(AttackWait(lizard, 3));
    lizard.startSequence(IE_JuxiAtk01(lizard));
  }
  if (takeTurn(lizard.fireTimer2, lizard.force)) {
    lizard.fireTimer -= 0.1f;
    lizard.Attack02();
    lizard.startSequence(AttackWait(lizard, 1.5f));
    shootAfter(lizard, 0.95f, lizard.bulletTemplate2);
  }
}

void CiweiPlay(Enemy& hedgehog) {
  if (std::exchange(hedgehog.fantan, false)) hedgehog.IsRebound = true;
  // The probe's place decides, not the hedgehog's own, so moving the probe changes when the first
  // cycle starts.
  if (hedgehog.ciweicanfire && isOnScreen(hedgehog.testing->object().position()))
    hedgehog.startSequence(IE_Ciweiplay(hedgehog));
}

void XiguaxongPlay(Enemy& bear) {
  // For both bears `fireRate` is a period.
  if (!bear.shotIsDue(bear.fireTimer, 1 / bear.fireRate)) return;
  bear.Attack01();
  bear.startSequence(XiguaxongAttack(bear));
}

void PitiPlay(Enemy& shrimp) {
  if (shrimp.pitifire) shrimp.startSequence(IE_Pitiplay(shrimp));
}

void DajinyuPlay(Enemy& fish) {
  if (fish.dajinyufire) fish.startSequence(IE_Dajinyuplay(fish));
}

void DianmanPlay(Enemy& eel) {
  if (eel.pitifire) eel.startSequence(IE_Dianmanplay(eel));
}

void BianfuPlay(Enemy& bat) {
  // `CanJump` means busy here: it is raised as a cycle starts, and `IE_BianfuPlay` lowers it 2.3
  // seconds later to let the next one begin.
  if (!std::exchange(bat.CanJump, true)) bat.startSequence(IE_BianfuPlay(bat));
}

}  // namespace lark
