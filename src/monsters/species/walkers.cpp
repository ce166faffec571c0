// The species that walk, charge or wander.

#include <array>
#include <utility>

#include "core/game.h"
#include "core/sound.h"
#include "monsters/enemy.h"
#include "monsters/species/behaviours.h"
#include "monsters/testing.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr Vec3 kLeft{-1, 0, 0};
constexpr Vec3 kMiddleOfPlay{0, 0, -7};

constexpr float kBullChargeSpeed = 2;
constexpr float kSquirrelDriftSpeed = 1, kSquirrelDashSpeed = 8;
constexpr float kSquirrelWindUp = 0.5f;
constexpr float kNotAgain = 999;  // A countdown that outlasts any monster.
constexpr float kMoleSpeed = 2;
constexpr float kRocketCreep = 0.25f;  // Of its full speed.
constexpr int kRocketShots = 6;

// How far the point that a mole heads for moves in a step. Above or below the middle band it moves back toward it.
struct Drift {
  float x, y;
};
constexpr std::array<Drift, 4> kMoleDrifts{{{-0.4f, -0.4f}, {0.1f, -0.5f}, {0.2f, 0.4f}, {-0.3f, 0.3f}}};
constexpr float kMoleBand = 1;

// Moves the object in `Baba`, not the enemy's own, so `Baba` must be set for every species that
// walks this way.
void walkCarrier(Enemy& enemy) { enemy.Baba->moveBy(kLeft * enemy.speed * frameTime()); }

// `ToHeroRot` is used as a direction, not an angle. It has to be of length 1 for `distance` to be
// the distance covered. The turn is measured from `kLeft`, so a picture that faces left points
// where it flies.
void flyHeadFirst(Enemy& enemy, float distance) {
  enemy.object().moveBy(enemy.ToHeroRot * distance);
  enemy.object().setRotation(shortestTurn(kLeft, enemy.ToHeroRot));
}

void RushToHero(Enemy& squirrel) { flyHeadFirst(squirrel, kSquirrelDashSpeed * frameTime()); }

void YanshuStart(Enemy& mole) {
  const float height = mole.object().position().y;
  for (std::size_t mode = 0; mode < kMoleDrifts.size(); ++mode) {
    if (!mole.yanshuModes[mode]) continue;
    Drift drift = kMoleDrifts[mode];
    // At a height of 2, the third drift of 0.4 up becomes 0.4 down; at 0.5 it stays as it is.
    // Without this the point could wander off for good.
    if (std::abs(height) >= kMoleBand) drift.y = std::copysign(drift.y, -height);
    mole.RandomMoveYanshu += Vec3{drift.x, drift.y, 0};
  }
}

Sequence RandomMoveIE(Enemy& mole) {
  mole.yanshuMove = false;
  mole.yanshuModes = {};
  // The draw must leave out its upper bound, since an index of 4 would lie past the last mode. The
  // modes are cleared first, so that one drift acts at a time.
  mole.yanshuModes[randomInt(0, std::ssize(kMoleDrifts))] = true;
  co_await Wait{0.5};
  mole.yanshuMove = true;
}

Sequence IE_Huojianniaoplay(Enemy& bird) {
  co_await Wait{1};
  bird.pitifire = false;
  bird.Attacking = true;
}

Sequence IE_Huojianniaoplay_atk(Enemy& bird) {
  Sound::PlayAudioByName("se_monster_huojianniao");
  for (int shot = 0; shot < kRocketShots; ++shot) {
    // No wait before the first shot: the six leave at 0 to 0.5 seconds, and the two templates take
    // turns with three each.
    if (shot > 0) co_await Wait{0.1};
    spawnAt(shot % 2 == 0 ? bird.bulletTemplate : bird.bulletTemplate2, bird.thefire);
  }
}

}  // namespace

void DazuibaeyuPlay(Enemy& crocodile) {
  walkCarrier(crocodile);
  if (crocodile.onScreen()) crocodile.Ready();
  // Taking the flag down as it is read gives one attack for each time the heroine enters the
  // probe, not one for each step she stays there.
  if (std::exchange(crocodile.testing->IsHero, false)) crocodile.Attack01();
}

void DazuibaeyuPlay2(Enemy& crocodile) {
  walkCarrier(crocodile);
  if (!std::exchange(crocodile.testing->IsHero, false)) return;
  crocodile.Attack02();
  game().IsWarning = true;
}

void MaotuanmianyangPlay(Enemy& sheep) {
  walkCarrier(sheep);
  if (!sheep.onScreen()) return;
  sheep.pose("Run");
  sheep.Fire();
}

void FengniuPlay(Enemy& bull) {
  if (bull.IsSupMonster) return;
  // Once it has run out the countdown stays below 0, so the bull charges on every later step. The
  // first of these still walks at the old speed, as the new one is set after the move.
  bull.fireTimer -= frameTime();
  if (bull.fireTimer > 0) return;
  walkCarrier(bull);
  bull.Attack02();
  bull.speed = kBullChargeSpeed;
}

void GouguaiPlay(Enemy& dog) {
  // `effect_jump` serves as a marker here and must be set. Until it is in view the dog neither
  // walks nor counts toward a shot.
  const Object& marker = *dog.effect_jump;
  if (!isOnScreen(marker.position())) return;
  dog.object().moveBy({dog.towardHeroine().x * dog.speed * frameTime(), 0, 0});

  if (!dog.shotIsDue(dog.fireTimer, dog.fireRate)) return;
  if (dog.HaveAttack01) dog.Attack01();
  spawnAt(dog.bulletTemplate, dog.thefire);
}

void FeishuPlay(Enemy& squirrel) {
  Object& body = squirrel.object();
  if (squirrel.isflying) RushToHero(squirrel);
  if (squirrel.onScreen()) squirrel.fireTimer -= frameTime();
  if (squirrel.fireTimer <= kSquirrelWindUp) squirrel.Attack01();

  if (squirrel.fireTimer <= 0) {
    // Keeps both the wind-up and this branch from coming round again. A countdown of 2 winds up
    // after 1.5 seconds in view and gets here at 2; the dash itself starts on the next step, at
    // the check of `isflying` above.
    squirrel.fireTimer = kNotAgain;
    Sound::PlayAudioByName("se_monster_feishu");
    squirrel.HaveHeroPosition = true;
    squirrel.isflying = true;
  } else if (!squirrel.isflying) {
    body.setPosition(moveToward(body.position(), kMiddleOfPlay, kSquirrelDriftSpeed * frameTime()));
  }
}

void RandomMove(Enemy& mole) {
  YanshuStart(mole);
  if (mole.yanshuMove) mole.startSequence(RandomMoveIE(mole));
  // `RandomMoveYanshu` is the point the mole heads for, not a direction. It is chased at a fixed
  // speed, so jumps of the point bend the path but don't make the mole faster.
  mole.ToHeroRot = directionOf(mole.RandomMoveYanshu - mole.object().position());
  flyHeadFirst(mole, kMoleSpeed * frameTime());
}

void MeiqiPlay(Enemy& gas) {
  if (!std::exchange(gas.meiqiInit, false)) return;
  const float size = randomFloat(0.3f, 0.6f);
  gas.object().setLocalScale({size, size, 1});
  auto& capsule = gas.object().get<CapsuleCollider>();
  capsule.height = capsule.radius = size;
}

void HuojianniaoPlay(Enemy& bird) {
  if (std::exchange(bird.dajinyufire, false)) bird.startSequence(IE_Huojianniaoplay(bird));
  // A lowered `pitifire` is a request for the volley. `IE_Huojianniaoplay` lowers it after a
  // second, and raising it here as it is read keeps later steps from firing again. With a `speed`
  // of 4 the bird creeps at 1 until then, and flies at 4 afterwards.
  if (!std::exchange(bird.pitifire, true)) bird.startSequence(IE_Huojianniaoplay_atk(bird));
  bird.object().moveBy(kLeft * bird.speed * (bird.Attacking ? 1 : kRocketCreep) * frameTime());
}

}  // namespace lark
