// The species that jump, bounce or fall.

#include <array>
#include <utility>

#include "monsters/enemy.h"
#include "monsters/species/behaviours.h"
#include "monsters/testing.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/script.h"

namespace lark {
namespace {

// The slowest and the fastest take-off along each axis.
struct Leap {
  float xMin, xMax, yMin, yMax;
};

constexpr Leap kDucklingHop{-1.65f, -1.3f, 3.5f, 4.2f};
constexpr Leap kFoxJump{-1, 1, 6, 8};
constexpr Leap kGuineaPigLeap{-5, -2, 4, 7};
constexpr Leap kGoldfishLeap{-1.65f, -1.3f, 5.5f, 7.2f};
constexpr Leap kSwordfishLeap{-5, -3, 5.5f, 9};
// One row for each bounce, weaker each time. `BugouPlay` indexes it with the old value of
// `bugounum`: 0 takes the first row, 4 the last, and from 5 on a landing is spent without a
// launch.
constexpr std::array<Leap, 5> kRagDogBounces{{
    {-1, 1, 6, 8},
    {-1, 1, 4, 5},
    {-1, 1, 2, 3},
    {-0.5f, 0.5f, 0.5f, 1},
    {0.1f, 0.2f, 0.1f, 0.4f},
}};

constexpr float kFrogHop = 6, kFrogPounce = 8;
constexpr float kGoldfishPeriod = 2;

void launch(Enemy& enemy, const Leap& leap) {
  enemy.rigibody->launch({randomFloat(leap.xMin, leap.xMax), randomFloat(leap.yMin, leap.yMax)});
}

void splash(Enemy& fish) { spawnAt(fish.effect_jump, fish.object().position()); }

Sequence IEYabaobao_Attack(Enemy& duckling) {
  // Lowered before the first wait, so that later steps don't start a second hop while this one
  // runs. Here time raises it again, 0.7 to 0.85 seconds on, not landing.
  duckling.yabaobaojump = false;
  launch(duckling, kDucklingHop);
  co_await Wait{randomFloat(0.7f, 0.85f)};
  duckling.yabaobaojump = true;
}

// Lets the frog clear the ground before it can land again.
Sequence QingwaBoxCol(Enemy& frog) {
  frog.object().get<BoxCollider>().trigger = true;
  co_await Wait{0.1};
  frog.object().get<BoxCollider>().trigger = false;
}

void BangchuixiongAttack(Enemy& bear) {
  bear.rigibody->addVelocity({0, bear.forcerun});
  if (randomInt(1, 5) <= 2)
    bear.Attack01();
  else
    bear.Attack02();
}

Sequence TunshuJump(Enemy& guineaPig) {
  guineaPig.TunshuCanJump = false;
  co_await Wait{guineaPig.start_firetime};
  launch(guineaPig, kGuineaPigLeap);
}

Sequence LuoshiIE(Enemy& rock) {
  rock.luoshiStart = false;
  // `fireRate` is a length of time here: 2 gives a wait of 1 to 4 seconds before physics takes
  // hold of the rock.
  co_await Wait{randomFloat(0.5f * rock.fireRate, 2 * rock.fireRate)};
  rock.rigibody->kinematic = false;
}

Sequence TiaotiaojinyuIE(Enemy& fish) {
  fish.startSequence(fish.IE_FireToHero(0.25f, fish.bulletTemplate));
  co_await Wait{0.5};
  fish.Attack01();
}

// Gives the swordfish time to rise above the water line, below which it would leap again at once.
Sequence ie_jianyJump(Enemy& fish) {
  co_await Wait{0.2};
  fish.CanJump = true;
}

void IEJianyu_Attack(Enemy& fish) {
  fish.yabaobaojump = false;
  splash(fish);
  fish.Run();
  launch(fish, kSwordfishLeap);
  fish.startSequence(ie_jianyJump(fish));
}

}  // namespace

void YabaobaoPlay(Enemy& duckling) {
  if (duckling.yabaobaojump) duckling.startSequence(IEYabaobao_Attack(duckling));
}

// `CanJump` is spent first. While it is down the probe is left unread, so a heroine noticed in
// mid-hop still turns the next hop into a pounce, unless something else has entered the probe
// since.
void QingwaPlay(Enemy& frog) {
  if (!std::exchange(frog.CanJump, false)) return;
  const bool pounces = std::exchange(frog.testing->IsHero, false);
  if (pounces)
    frog.Attack01();
  else
    frog.Run();
  frog.rigibody->launch({frog.speed, pounces ? kFrogPounce : kFrogHop});
  frog.startSequence(QingwaBoxCol(frog));
}

void XiaohuohuPlay(Enemy& fox) {
  if (!std::exchange(fox.CanJump, false)) return;
  fox.Jump();
  launch(fox, kFoxJump);
  fox.startSequence(fox.IE_FireToHero(0.2f, fox.bulletTemplate));
}

void BangchuixongPlay(Enemy& bear) {
  bear.object().moveBy({-bear.speed * frameTime(), 0, 0});
  bear.fireTimer += frameTime();
  // The timer runs on while `isflying` is up. With a `fireRate` of 2 and a flight of 3 seconds,
  // the next attack comes on the step that finds the flag down.
  if (bear.fireTimer <= bear.fireRate || bear.isflying) return;
  BangchuixiongAttack(bear);
  bear.fireTimer = 0;
  bear.isflying = true;
}

void BugouPlay(Enemy& dog) {
  if (!std::exchange(dog.CanJump, false)) return;
  const int bounce = dog.bugounum++;
  if (bounce < std::ssize(kRagDogBounces)) launch(dog, kRagDogBounces[bounce]);
}

void TunshuPlay(Enemy& guineaPig) {
  if (guineaPig.TunshuCanJump && guineaPig.onScreen()) guineaPig.startSequence(TunshuJump(guineaPig));
}

void LuoshiciPlay(Enemy& spike) {
  // The flag makes this a single draw: a `speed` of 2 gives a fall of 1 to 4 units a second, kept
  // in `FloatplayNum` for later steps.
  if (std::exchange(spike.yabaobaojump, false)) spike.FloatplayNum = randomFloat(0.5f * spike.speed, 2 * spike.speed);
  spike.object().moveBy({0, -spike.FloatplayNum * frameTime(), 0});
}

void LuoshiPlay(Enemy& rock) {
  if (rock.luoshiStart && rock.onScreen()) rock.startSequence(LuoshiIE(rock));
}

void TiaotiaojinyuPlay(Enemy& fish) {
  fish.ttjy += frameTime();
  // Whichever comes first: `CanJump` raised, or 2 seconds since the last leap. If it is raised at
  // 1.3 seconds the fish leaps then, and the count starts again from 0.
  if (fish.ttjy < kGoldfishPeriod && !fish.CanJump) return;
  splash(fish);
  fish.Jump();
  fish.CanJump = false;
  fish.ttjy = 0;
  fish.startSequence(TiaotiaojinyuIE(fish));
  launch(fish, kGoldfishLeap);
}

void JianyuPlay(Enemy& fish) {
  // `CanJump` is read the other way round from the frog and the fox: while it is up, it holds the
  // leap back.
  if (fish.yabaobaojump && !fish.CanJump) IEJianyu_Attack(fish);
}

}  // namespace lark
