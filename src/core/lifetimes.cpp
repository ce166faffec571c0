/*
 * Ends the life of scene objects by different rules and starts the sounds and animations that go
 * with them. Each component stands alone: the scene's enable, start and frame calls drive it, and
 * its counters live in its own fields. Three of them destroy their object, while Pool_Del hands
 * its own to `despawnAfter`.
 */
#include "core/lifetimes.h"

#include "core/sound.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/render/camera.h"
#include "platform/script.h"

namespace lark {

void InCamDelObj::describe(Schema& s) { FIELDS(s, test, DelTime, IsInCam, a); }

void InCamDelObj::onFrame(float dt) {
  // Time before the first sighting does not count, and `a` is kept on a return to view: with
  // `DelTime` 5, absences of 3 and 2 seconds are enough.
  if (isOnScreen((test ? *test : object()).position())) {
    IsInCam = true;
  } else if (IsInCam && (a += dt) >= DelTime) {
    object().destroy();
  }
}

void Movebullet::describe(Schema& s) { FIELDS(s, Xspeed, Yspeed, DelTime); }

void Movebullet::onStart() { object().destroyAfter(DelTime); }

void Movebullet::onFrame(float dt) { object().moveBy(Vec3{Xspeed, Yspeed, 0} * dt); }

void Pool_Del::describe(Schema& s) {
  FIELDS(s, delTime, audio, HaveAnimation, StartAnimatior, IsLoading_BattleToLevel, IsLoading_LevelToBattle,
         IsLoading_LevelToBattle_china, start);
}

void Pool_Del::onEnable() {
  Sound::PlayAudioBy(audio);
  start = true;
  if (IsLoading_BattleToLevel) object().get<Figure>().set("tolevel", false);
  if (IsLoading_LevelToBattle) object().get<Figure>().set("tobattle", false);
  if (IsLoading_LevelToBattle_china) object().get<Figure>().set("tobattle_china", false);
}

void Pool_Del::onFrame(float) {
  // Passes once per enable: `onEnable` sets `start` again, so a reused object gets a new despawn
  // time and animation.
  if (!std::exchange(start, false)) return;
  despawnAfter(object(), delTime);
  if (auto* ske = object().find<Figure>(); ske && HaveAnimation) ske->set("animation", false);
  if (StartAnimatior) object().get<Animator>().trigger("Play");
}

void Deleteme::describe(Schema& s) { FIELDS(s, CanDelete, CanDeleteTime, DeletemeTime, audio); }

void Deleteme::onEnable() { Sound::PlayAudioBy(audio); }

void Deleteme::onFrame(float dt) {
  // While `CanDelete` is false the test ends there, and the countdown stands still.
  if (CanDelete && (CanDeleteTime -= dt) <= 0) object().destroyAfter(DeletemeTime);
}

}  // namespace lark
