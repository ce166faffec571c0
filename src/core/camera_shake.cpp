#include "core/camera_shake.h"

#include "core/game.h"
#include "hero/player.h"
#include "platform/animation/animator.h"
#include "platform/script.h"
#include "platform/system/clock.h"

namespace lark {
namespace {

constexpr int kShakes = 7;
constexpr float kGlideSpeed = 1;
constexpr float kWinGlideSpeed = 2;
constexpr float kWinGlideDelay = 2;

}  // namespace

void CameraShake::ShakeFor(float seconds, float radius) {
  CameraShake& rig = *_cameraShake;
  rig.seconds_ = seconds;
  rig.quake_ = radius;
  rig.started_ = rig.startShake_ = true;
}

void CameraShake::BossDead_Cam() { glideTo(camPOS_dead_, kGlideSpeed); }

void CameraShake::describe(Schema& s) {
  FIELDS(s, camnumber, camnumber_ani, camPOS_, camPOS_Boss1_, camPOS_win_, camPOS4_, camPOS_Boss2_, camPOS_dead_, MCam_,
         startShake_, started_, seconds_, quake_);
  METHODS(s, IScam_atk, ShakeAni, ShakeFor, BossDead_Cam);
}

void CameraShake::onStart() { MCam_ = findObject("Main Camera"); }

void CameraShake::onFrame(float) {
  if (!game().IsHeroSetAndInGame) return;
  camPOS_win_ = {Vec2(heroine().object().position()), camPOS_win_.z};

  if (holdsStill()) glideTo(*target(), kGlideSpeed);
  if (camnumber == Framing::Win) startSequence(glideToHeroineLater());

  serveShakeRequest();
}

// A request is served in its frame and the next, then cleared. Frames are counted, not time: a shake asked for while
// time stands still would otherwise be served in every frame until it runs again.
void CameraShake::serveShakeRequest() {
  if (camnumber_ani < 1 || camnumber_ani > kShakes) {
    shakeServedIn_.reset();
    return;
  }
  MCam_->get<Animator>().trigger(numbered("Shake_##", camnumber_ani));
  const std::uint64_t frame = gameClock().frameNumber();
  if (!shakeServedIn_) {
    shakeServedIn_ = frame;
  } else if (frame > *shakeServedIn_) {
    camnumber_ani = 0;
    shakeServedIn_.reset();
  }
}

void CameraShake::onAfterFrame(float) {
  if (!holdsStill()) return;
  if (startShake_) object().setLocalPosition(*target() + randomInUnitSphere() * quake_);
  if (std::exchange(started_, false)) startSequence(endRandomShake());
}

const Vec3* CameraShake::target() const {
  switch (camnumber) {
    case Framing::Close: return &camPOS_;
    case Framing::Boss: return &camPOS_Boss1_;
    case Framing::Win: return &camPOS_win_;
    case Framing::Stage: return &camPOS4_;
    case Framing::Wide: return &camPOS_Boss2_;
    case Framing::Free: break;
  }
  return nullptr;
}

void CameraShake::glideTo(Vec3 position, float speed) {
  object().setLocalPosition(moveToward(object().localPosition(), position, speed * frameTime()));
}

// One of these starts in every frame of the win, so after the delay the rig moves in every frame.
Sequence CameraShake::glideToHeroineLater() {
  co_await Wait{kWinGlideDelay};
  glideTo(camPOS_win_, kWinGlideSpeed);
}

Sequence CameraShake::endRandomShake() {
  co_await Wait{seconds_};
  startShake_ = false;
  if (target()) object().setLocalPosition(*target());
}

Sequence StartShake(float delay, int shake) {
  co_await Wait{delay};
  CameraShake::ShakeAni(shake);
}

void CameraScripts::describe(Schema& s) { FIELDS(s, Player, dir); }

void CameraScripts::onStart() { dir = Player->position() - object().position(); }

void CameraScripts::onFrame(float) { object().setPosition(Player->position() - dir); }

}  // namespace lark
