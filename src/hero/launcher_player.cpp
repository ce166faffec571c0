/*
 * Fires the further shots of a launcher in the pattern its `side` selects. Enabling it arms it and
 * refills the stream's time; the next frame fires and disarms it, so a pattern starts once per
 * enabling. The stream is the exception: it stays armed and is served in each frame until its time
 * runs out.
 */
#include "hero/launcher_player.h"

#include "core/camera_shake.h"
#include "platform/script.h"

namespace lark {
namespace {

constexpr float kStreamSeconds = 2, kStreamInterval = 0.05f;

void align(Object& shot, const Object& point) {
  shot.setPosition(point.position());
  shot.setRotation(point.rotation());
}

// From the fire points `first` up to but not including `end`.
void fan(const Launcher_Player& launcher, ObjectRef shot, int first, int end) {
  for (int i = first; i < end; ++i) spawnAligned(shot, launcher.firePoints[i]);
}

void BulletStart(Launcher_Player& launcher) {
  launcher.CanFire = false;
  const ObjectRef shots[] = {launcher.Bullet, launcher.Bullet2, launcher.Bullet3};
  // The last template that is set decides the count, so they must be filled from Bullet upward
  // without gaps.
  const int count = launcher.Bullet3 ? 3 : launcher.Bullet2 ? 2 : launcher.Bullet ? 1 : 0;
  if (count == 0) return;

  const ObjectRef parent = launcher.InthisTransform ? ObjectRef(launcher.object()) : ObjectRef();
  for (const ObjectRef& point : launcher.firePoints) {
    // Each fire point that is set sends out all the templates: 8 points with 2 templates make 16
    // shots.
    for (int i = 0; point && i < count; ++i) align(spawn(shots[i], parent), *point);
  }

  if (!launcher.Dead_0_Time) return;
  Object& whole = launcher.BABA ? *launcher.BABA : launcher.object();
  // Only a volley of two templates whose shots are its children lingers for half a second; others
  // go back at once.
  if (launcher.InthisTransform && count == 2) return despawnAfter(whole, 0.5f);
  despawn(whole);
}

// Eleven shots from the first point: one after 0.5 seconds, then ten at 0.2 second steps, ending
// near 2.5. The super adds points 1 to 4 once, with the first shot.
Sequence fireBurst(Launcher_Player& launcher) {
  const auto fire = [&] { instantiate(launcher.Bullet).setPosition(launcher.firePoints[0]->position()); };
  co_await Wait{0.5};
  fire();
  if (launcher.side_sup == SIDE_sup::PlayerBullet08_Super) fan(launcher, launcher.Bullet2, 1, 5);
  CameraShake::ShakeAni(3);
  for (int i = 0; i < 10; ++i) {
    co_await Wait{0.2};
    fire();
  }
}

Sequence fireSkill1(Launcher_Player& launcher) {
  spawnAligned(launcher.Bullet, launcher.firePoints[0]);
  for (int i = 1; i < 5; ++i) {
    co_await Wait{0.05};
    spawnAligned(launcher.Bullet2, launcher.firePoints[i]);
  }
  co_await Wait{0.1};
  // Must come last, since the steps above still read the launcher's templates and fire points.
  despawn(launcher.object());
}

void stream(Launcher_Player& launcher, float dt) {
  launcher.Ski02FireStopTime -= dt;
  if (launcher.Ski02FireStopTime <= 0) return;
  launcher.fireTimer += dt;
  // The timer restarts from 0 and drops any excess, so frames of 0.02 seconds give a shot every
  // third frame, at 0.06.
  if (launcher.fireTimer <= kStreamInterval) return;
  spawnAligned(launcher.Bullet, launcher.firePoints[0]);
  launcher.fireTimer = 0;
}

}  // namespace

void Launcher_Player::describe(Schema& s) {
  FIELDS(s, side, side_sup, Bullet, Bullet2, Bullet3, CanFire, InthisTransform, Dead_0_Time, BABA, Ski02FireStopTime,
         fireTimer);
  s.family("FireDian##", firePoints);
  s.method("BulletStart", BulletStart);
}

void Launcher_Player::onEnable() {
  CanFire = true;
  Ski02FireStopTime = kStreamSeconds;
}

void Launcher_Player::onFrame(float dt) {
  if (!CanFire) return;
  if (side == SIDE::PLAYERSKILL02) return stream(*this, dt);

  // Cleared before the pattern starts, so a burst that runs over many frames is not started again.
  CanFire = false;
  switch (side) {
    case SIDE::NONE: return BulletStart(*this);
    case SIDE::PLAYER05:
      fan(*this, Bullet, 0, side_sup == SIDE_sup::PlayerBullet05_Super ? 5 : 3);
      return despawn(object());
    case SIDE::PLAYER06: return fan(*this, Bullet, 0, 8);
    case SIDE::PLAYER07:
    case SIDE::PLAYER07_SUP: return fan(*this, Bullet, 0, 1);
    case SIDE::PLAYER08: startSequence(fireBurst(*this)); break;
    case SIDE::PLAYER09: return align(instantiate(Bullet), *firePoints[0]);
    case SIDE::PLAYERSKILL01: startSequence(fireSkill1(*this)); break;
    default: break;
  }
}

}  // namespace lark
