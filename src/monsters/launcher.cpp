/*
 * Turns an enabled emitter into enemy shots. onFrame picks the behaviour by side_launcher: a
 * single shot, a stream or a volley. Single shots and volleys share the isfire latch, which
 * onEnable sets and firing clears, so that being asked in every frame does not fire them again;
 * streams pass it by and use fireTimer as their clock. Whatever is spawned goes through
 * setSpeedOf, directly or by way of launch.
 */
#include "monsters/launcher.h"

#include <span>

#include "core/sound.h"
#include "hero/element_monster.h"
#include "hero/player.h"
#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "platform/script.h"

namespace lark {
namespace {

using Mode = SIDE_Launcher;

std::span<const ObjectRef> aimMarkers(const Launcher& launcher) { return std::span(launcher.points).first(5); }

void faceHeroine(Object& object) {
  if (!Player::_Player) return;
  // Shots fly towards negative x when unturned, so that is the direction turned onto the heroine.
  object.setRotation(shortestTurn({-1, 0, 0}, directionOf(heroine().object().position() - object.position())));
}

Sequence fire01(Launcher& launcher) {
  // Disarmed before the wait, or each frame of it would start another sequence.
  launcher.isfire = false;
  co_await Wait{launcher.fireTimer};
  const ObjectRef shot = launcher.drawsSpecial() ? launcher.bulletTemplate_SP : launcher.bulletTemplate;
  if (shot) launcher.launch(shot, launcher.object());
  // Armed again, the next frame starts a new wait, so fireTimer is also the gap between shots.
  if (launcher.Loop) launcher.isfire = true;
}

Sequence fire03(Launcher& launcher) {
  launcher.isfire = false;
  // The kind is drawn before the wait here, but after it in fire01.
  const bool special = launcher.drawsSpecial();
  co_await Wait{launcher.fireTimer};
  launcher.launch(launcher.shot(special), launcher.object());
}

}  // namespace

void Launcher::describe(Schema& s) {
  FIELDS(s, side_launcher, fireTimer, fireRate, bulletTemplate, bulletTemplate_SP, shotSpeed, B_SP_Random, thefire,
         thefire2, Loop, NoDead, loop_r, HaveAnimatior, audio, isfire, Timeing);
  s.family("Dian#", points);
  METHODS(s, Fire, LoopFire, HemaXiguaFire);
}

void Launcher::onEnable() {
  Sound::PlayAudioBy(audio);
  // An emitter may come back from the pool with its latch spent, so it is armed anew.
  isfire = true;
  Timeing = 0;
  if (side_launcher == Mode::Judamaoyouling_Ski01) {
    // The volley hides each marker as it fires, so they must be shown again for the next use.
    for (const ObjectRef& marker : aimMarkers(*this)) marker->show();
  }
  if (HaveAnimatior) object().get<Animator>().trigger("Play");
}

// The pool keeps the earliest of several requests, so a lifetime that is asked for in every frame counts from the
// first.
void Launcher::onFrame(float) {
  switch (side_launcher) {
    case Mode::ToHero:
      faceHeroine(object());
      Fire();
      // The margin lets the shot leave first: with a fireTimer of 1 the emitter goes at 1.2 s. One
      // that is to loop therefore needs NoDead as well.
      if (!NoDead) despawnAfter(object(), fireTimer + 0.2f);
      return;
    // The turn is drawn again in every frame, and the shot takes the one in force when its wait
    // ends.
    case Mode::Random: object().setLocalRotation(turnAboutZ(randomFloat(-89, 89))); [[fallthrough]];
    case Mode::Normol: Fire(); return despawnAfter(object(), 4);
    case Mode::Random_yeya: object().setLocalRotation(turnAboutZ(randomFloat(0, 360))); [[fallthrough]];
    case Mode::Normol_2: Fire(); return despawnAfter(object(), 10);
    case Mode::Normol_fireRate:
      if (isStreamDue()) launch(bulletTemplate, object());
      return;
    case Mode::Loop: return LoopFire();
    case Mode::Maotouying_Yumao: return startVolley(&Launcher::Maotouying_YumaoFire, 1);
    case Mode::Judamaoyouling_Ski01:
      for (const ObjectRef& marker : aimMarkers(*this)) faceHeroine(*marker);
      return startVolley(&Launcher::Judamaoyouling_Ski01Fire, 6);
    case Mode::Nuanlugou_Atk01: return startVolley(&Launcher::Nuanlugou_Atk01Fire, 1);
    case Mode::Boli_Ski01: return startVolley(&Launcher::Boli_Ski01Fire, 2);
    case Mode::Hema_Xigua: return HemaXiguaFire();
  }
}

void Launcher::launch(ObjectRef shotTemplate, ObjectRef point) const { setSpeedOf(spawnAligned(shotTemplate, point)); }

void Launcher::setSpeedOf(Object& fired) const {
  if (shotSpeed == 0) return;
  // The whole tree is searched, since a template may hold its flying parts below its root.
  fired.forTree([this](Object& part) {
    if (auto* flying = part.find<Element_Monster>()) flying->speed = shotSpeed;
  });
}

// The draw is 0 to 9, so the default of 2 gives three in ten, 0 still gives one in ten, and only a
// negative value rules the special shot out.
bool Launcher::drawsSpecial() const { return B_SP_Random >= randomInt(0, 10); }

void Launcher::Fire() {
  if (!isfire) return;
  switch (side_launcher) {
    case Mode::ToHero: startSequence(fire01(*this)); break;
    case Mode::Normol: Fire02(); break;
    case Mode::Random:
    case Mode::Random_yeya:
    case Mode::Normol_2: startSequence(fire03(*this)); break;
    default: break;
  }
}

void Launcher::Fire02() {
  // The time adds up over the frames that call this, so the latch is cleared only when the shot
  // leaves.
  if ((Timeing += frameTime()) < fireTimer) return;
  isfire = false;
  setSpeedOf(spawnUnder(bulletTemplate, object()));
}

// The timer stands still off screen.
bool Launcher::isStreamDue() {
  // With a fireRate of 2 a shot is due just after 0.5 s; with 0 it never is.
  if (!isOnScreen(object().position()) || (fireTimer += frameTime()) * fireRate <= 1) return false;
  fireTimer = 0;
  return true;
}

void Launcher::LoopFire() {
  if (!isStreamDue()) return;
  // Drawn once, so that both muzzles fire the same kind.
  const ObjectRef chosen = shot(drawsSpecial());
  const auto fireFrom = [&](ObjectRef muzzle) {
    loop_r ? launch(chosen, muzzle) : setSpeedOf(spawnAt(chosen, muzzle));
  };
  fireFrom(thefire);
  if (thefire2) fireFrom(thefire2);
}

void Launcher::HemaXiguaFire() { startVolley(&Launcher::IE_HemaXiguaFire, 4); }

void Launcher::startVolley(Sequence (Launcher::*volley)(), float lifetime) {
  if (!std::exchange(isfire, false)) return;
  // The lifetime has to outlast the volley: the cat ghost's last wave comes at 3 + 0.5 + 0.5 = 4
  // s, within its 6.
  despawnAfter(object(), lifetime);
  startSequence((this->*volley)());
}

void Pinned::describe(Schema& s) { FIELDS(s, place); }

void Pinned::onFrame(float) {
  // Set again in every frame, so that a moving or turning parent cannot carry it along.
  object().setPosition(place);
  object().setRotation(kNoTurn);
}

}  // namespace lark
