/*
 * Brings monsters, formations and traps into the stage. Most pieces poll in onFrame whether a
 * watched object is on screen, or whether the heroine is in their probe, and then spawn at once or
 * through a sequence that waits first. One-shot flags, spent by std::exchange, keep the polling
 * from spawning the same thing twice. Monsters go under the unit manager's object or under the
 * piece itself, while formations go under the group unit's.
 */
#include "monsters/spawning_pieces.h"

#include "core/game.h"
#include "hero/element.h"
#include "monsters/testing.h"
#include "monsters/trap_damage.h"
#include "platform/render/camera.h"
#include "platform/script.h"
#include "stage/group_unit.h"
#include "stage/unit_manager.h"

namespace lark {
namespace {

// The watched object must be set, as it is read without a test.
bool isInView(ObjectRef watched) { return isOnScreen(watched->position()); }
Object& monsterSpawner() { return game().unitManager->object(); }

Sequence openWindow(Trap_gouwu& kennel, std::size_t index) {
  // A reference into the kennel's own array, used again after the wait, so the kennel has to last
  // that long.
  const Trap_gouwu::Window& window = kennel.windows[index];
  co_await Wait{window.delay};
  if (window.frame) window.frame->show();
  if (window.effect) spawnUnder(window.effect, window.frame);
  Object& monster = spawnUnder(window.monster, kennel.TransfotmInThis ? kennel.object() : monsterSpawner());
  // A second monster that stays with the kennel stands where its template puts it.
  if (index == 0 || !kennel.TransfotmInThis) monster.setPosition(window.frame->position());
}

Sequence sendFormation(Trap_Group& trigger) {
  co_await Wait{trigger.LoadTime};
  Object& formation = spawnUnder(trigger.Group01, game().groupUnit->object());
  // Only the height is taken over; x and z are zero within the spawner.
  if (trigger.FollowY) formation.setLocalPosition({0, trigger.object().position().y, 0});
  trigger.object().destroyAfter(3);
}

}  // namespace

// --- Kennel

void Trap_gouwu::describe(Schema& s) {
  FIELDS(s, testing, DeadTime, TransfotmInThis, InCam);
  for (int number = 1; Window & window : windows) {
    s.field(numbered("chuang##", number), window.frame);
    s.field(numbered("chuang##EF", number), window.effect);
    s.field(numbered("Monster##", number), window.monster);
    s.field(numbered("monster##Born", number), window.delay);
    // The number moves on here, so this must stay the last name of each window.
    s.field(numbered("chuang##_bool", number++), window.waiting);
  }
}

void Trap_gouwu::onFrame(float) {
  if (isInView(testing)) {
    InCam = true;
    for (std::size_t i = 0; i < windows.size(); ++i) {
      // The monster is tested first, so a window without one keeps its waiting flag.
      if (windows[i].monster && std::exchange(windows[i].waiting, false)) startSequence(openWindow(*this, i));
    }
  } else if (InCam) {
    object().destroyAfter(DeadTime);
  }
}

// --- Formation trigger

void Trap_Group::describe(Schema& s) { FIELDS(s, Group01, testing, LoadTime, FollowY, Candead, DeadTime, start); }

void Trap_Group::onStart() {
  // This counts from the start, whether or not the trigger has ever been on screen.
  if (Candead) object().destroyAfter(DeadTime);
}

void Trap_Group::onFrame(float) {
  // The exchange comes last, so the flag is spent only when there is a formation and the watched
  // object is in view.
  if (Group01 && isInView(testing) && std::exchange(start, false)) startSequence(sendFormation(*this));
}

// --- Monster pipe

void Trap_Guandao_Monster::describe(Schema& s) {
  FIELDS(s, Monster01, FireDian01, test, CanFire, loop, LoadTime, FireTime, time, start, startLoop);
}

void Trap_Guandao_Monster::onFrame(float dt) {
  // The clock stands still while the pipe is switched off or out of view.
  if (!CanFire || !isInView(test)) return;
  const auto release = [this] {
    spawnUnder(Monster01, monsterSpawner()).setPosition(FireDian01->position());
    time = 0;
  };
  time += dt;
  if (time >= LoadTime && std::exchange(start, false)) {
    // Holds the repeats back until the first release. With a LoadTime of 3 and a FireTime of 1,
    // monsters come at about 3, 4 and 5 s; without it the first would come at 1 s.
    startLoop = loop;
    if (loop) {
      release();
    } else {
      spawnAt(Monster01, FireDian01);
    }
  }
  if (loop && startLoop && time >= FireTime) release();
}

// --- Ambush

void Trap_HeroInStart::describe(Schema& s) { FIELDS(s, monster, StartEffect, testing, InThisTransform, canmove); }

void Trap_HeroInStart::onFrame(float) {
  // Tested before the probe, so an ambush set off below springs in the next frame.
  if (std::exchange(canmove, false)) {
    if (StartEffect) instantiate(StartEffect).setPosition(object().position());
    if (InThisTransform) {
      instantiate(monster, object());
    } else {
      leaveInStage(monster, object().position());
    }
  }
  if (testing && testing->IsHero) {
    canmove = true;
    // The probe is used up, so that it does not set off a second ambush.
    testing->object().destroy();
  }
}

// --- Nest

void Trap_niaowo::describe(Schema& s) {
  FIELDS(s, testing, fireDian01, FireEffect_Monster01, DeadEffect, HP, WUDI, FireTime_Monster01, IsRandom,
         InThisTransfrom, AddRot, NoDead, InCamera, StartRandom, time, RandomNam, MonsterRandom);
  s.family("Monster##", monsters);
  METHODS(s, Die);
}

void Trap_niaowo::onFrame(float dt) {
  if (!isInView(testing)) {
    // Only a nest that has been on screen goes, so one still on its way in is left alone.
    if (InCamera && !NoDead) object().destroyAfter(0.5f);
    return;
  }
  InCamera = true;
  if (IsRandom && std::exchange(StartRandom, false)) {
    // Drawn once for each wait: with the default of 0.5 it is from 0.25 to 1 s.
    RandomNam = randomFloat(FireTime_Monster01 / 2, FireTime_Monster01 * 2);
  }
  if ((time += dt) < (IsRandom ? RandomNam : FireTime_Monster01)) return;
  time = 0;
  // Asks for a new random wait after this hatching.
  StartRandom = true;
  hatch();
}

void Trap_niaowo::hatch() {
  if (FireEffect_Monster01) spawnUnder(FireEffect_Monster01, fireDian01);
  // Empty places are cut off from the end only: with the first two filled, kinds is 2 and the pick
  // 0 or 1. A gap before a filled place would still be drawn.
  int kinds = static_cast<int>(monsters.size());
  while (kinds > 0 && !monsters[kinds - 1]) --kinds;
  if (kinds == 0) return;

  const int pick = randomInt(0, kinds);
  MonsterRandom = pick + 1;
  Object& monster = spawnUnder(monsters[pick], InThisTransfrom ? object() : monsterSpawner());
  monster.setPosition(fireDian01->position());
  if (AddRot) monster.setRotation(fireDian01->rotation());
}

void Trap_niaowo::onTriggerEnter(Collider& other) {
  const Element* shot = heroShotOf(other);
  // Invincibility is tested before the subtraction, so no damage builds up meanwhile.
  if (shot && !WUDI && (HP -= shot->Power) <= 0) Die();
}

void Trap_niaowo::Die() {
  if (DeadEffect) spawnAt(DeadEffect, object());
  vanish(object());
}

// --- Random placer

void TRAP_Random::describe(Schema& s) {
  FIELDS(s, TrapNums, TrapDianNum, RandomNum, t_num, start, allstart);
  s.family("Trap##", traps);
  s.family("Trap##_Dian", points);
  METHODS(s, TrapStart, NumSame);
}

void TRAP_Random::onCreate() {
  // Two latches: allstart is for this automatic call, while start lets TrapStart work once,
  // whoever calls it.
  if (std::exchange(allstart, false)) TrapStart();
}

void TRAP_Random::TrapStart() {
  if (!std::exchange(start, false)) return;
  const int count = TrapDianNum > kMost ? kMost - 1 : TrapDianNum;
  for (int i = 0; i < count; ++i) {
    // The upper bound is left out, so the draw is 1 to TrapNums.
    RandomNum = randomInt(1, TrapNums + 1);
    NumSame(points[i]);
    // Kept after NumSame, which may have shifted the pick.
    t_num = RandomNum;
  }
}

void TRAP_Random::NumSame(ObjectRef point) {
  if (RandomNum < 1 || RandomNum > kMost) return;
  // A repeat moves to the next trap, or back from the last: of 3 traps, 2 after 2 becomes 3, and 3
  // after 3 becomes 2. A single trap may repeat. At first t_num is 0, which no draw equals.
  if (RandomNum == t_num && TrapNums != 1) RandomNum += RandomNum == TrapNums || RandomNum == kMost ? -1 : 1;
  instantiate(traps[RandomNum - 1], *point);
}

}  // namespace lark
