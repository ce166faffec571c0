/*
 * Per-frame effects that turn an object towards the heroine, align new particles, and switch rain
 * on and off by a countdown.
 */
#include "core/effects.h"

#include "hero/player.h"
#include "platform/render/particles.h"
#include "platform/script.h"

namespace lark {

void ToHero::onFrame(float) {
  if (!Player::_Player) return;
  object().setRotation(shortestTurn({-1, 0, 0}, heroine().object().position() - object().position()));
}

void Particle_Rot::describe(Schema& s) { FIELDS(s, obj); }

void Particle_Rot::onFrame(float) { object().get<Particles>().startRotation = Vec2{angleAboutZ(obj->rotation())}; }

void EF_xiayu::describe(Schema& s) { FIELDS(s, Times, IntTime, isplay); }

void EF_xiayu::onFrame(float dt) {
  if ((Times -= dt) > 0) return;
  // Reloads the full phase, 60 seconds by default; any overshoot below zero is dropped.
  Times = IntTime;
  isplay = !isplay;
  Particles& rain = object().get<Particles>();
  isplay ? rain.play() : rain.stop();
}

}  // namespace lark
