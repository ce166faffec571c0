/*
 * Moves scenery in one of three modes, lets markers hold the stage, and removes or hides pieces.
 * Markers and movers meet in `bgUnit`: a marker calls `holdStage`, and a mover reads
 * `SupInitBgStop` there in each step and stays put while it is set. A mover has a flag of the same
 * name for its own halt.
 */
#include "stage/scenery.h"

#include "core/game.h"
#include "platform/render/camera.h"
#include "stage/bg_unit.h"

namespace lark {
namespace {

constexpr float kBackingUpSeconds = 6, kBackingUpSpeed = -1;
constexpr float kLastClimbSpeed = 0.5f;

}  // namespace

void BgRun::describe(Schema& s) {
  FIELDS(s, speed, speed_y, speed_z, direction, time, stopTime, Nodead, Stoptime, DestroyMeTime, IsBg2_3, IsBg4_3,
         SupInitBgStop, MoveNormal, IsBg1_2, IsBg1_3_02, IsBg2_2_02, IsBg5_2_01, time2, time3);
  s.family("Trap##", traps);
  for (int number = 1; number <= std::ssize(segments); ++number) {
    if (number > 1) s.field(numbered("StartTime_#", number), segments[number - 1].startTime);
    s.field(numbered("move#", number), segments[number - 1].velocity);
  }
}

void BgRun::onStep(float dt) {
  const bool held = game().bgUnit->SupInitBgStop;
  const float along = dt * static_cast<float>(direction);
  if (MoveNormal) {
    // A hold stops the clock and the countdown in this mode. In the plain mode below, the
    // countdown runs on.
    if (held || SupInitBgStop) return;
    countToTheEnd(dt);
    time += dt;
    object().moveBy(segmentVelocity() * dt);
  } else if (IsBg1_2 || IsBg1_3_02 || IsBg2_2_02 || IsBg5_2_01) {
    if (held) return;
    time += dt;
    object().moveBy(specialVelocity() * along);
  } else {
    if (!held) object().moveBy(Vec3{speed, speed_y, speed_z} * along);
    countToTheEnd(dt);
  }
}

Vec3 BgRun::segmentVelocity() const {
  // With start times 3 and 5 in the second and third segments, a time of 4 passes the 3, stops at
  // the 5 and gives the second velocity.
  std::size_t next = 1;
  while (next < segments.size() && segments[next].startTime != 0 && time >= segments[next].startTime) ++next;
  return segments[next - 1].velocity;
}

Vec3 BgRun::specialVelocity() {
  // With `time2` at 3 and `time3` at 2, the first phase ends at 3 and the third begins at 5.
  const bool first = time < time2, over = time >= time2 + time3;
  const Vec3 across{speed, 0, 0}, up{0, speed_y, 0};
  if (IsBg1_2) return first ? up : over ? Vec3(0) : across;
  if (IsBg1_3_02) return first ? Vec3{-speed_y, speed_y, 0} : across;
  if (IsBg2_2_02) {
    if (over) speed = 0;
    return first ? Vec3{speed_y, speed_y, speed_z} : Vec3{speed, 0, 0};
  }
  if (over) speed_y = kLastClimbSpeed;
  return first ? up : Vec3{speed, speed_y, 0};
}

void BgRun::countToTheEnd(float dt) {
  if (!stopTime) {
    if (!Nodead && (DestroyMeTime -= dt) <= 0) object().destroy();
    return;
  }
  Stoptime -= dt;
  if (IsBg2_3 || IsBg4_3) {
    if (Stoptime <= kBackingUpSeconds) speed = Stoptime > 0 ? kBackingUpSpeed : 0;
  } else if (Stoptime <= 0) {
    speed = speed_y = speed_z = 0;
    // Zero speeds halt a plain mover, but a segment path never reads them, so this flag has to
    // halt that.
    SupInitBgStop = true;
  }
}

void BgStop::describe(Schema& s) { FIELDS(s, StopTime, CanRun, CannotRun); }

void BgStop::onFrame(float dt) {
  if (!isOnScreen(object().position())) return;
  if (CanRun) {
    StopTime -= dt;
    // In the frame in which the time runs out this passes false, so the hold is lifted before the
    // marker goes.
    game().bgUnit->holdStage(StopTime > 0);
    if (StopTime <= 0) object().destroy();
  } else if (CannotRun) {
    game().bgUnit->holdStage(true);
    object().destroy();
  }
}

void BgTest::describe(Schema& s) { FIELDS(s, DestroyMeTime, bgtype); }

void BgTest::onFrame(float dt) {
  if (bgtype == BGType::BG01_1 && (DestroyMeTime -= dt) <= 0) object().destroy();
}

void ObjOnOff_DL::describe(Schema& s) { FIELDS(s, DL_easyOff, DL_normalOff, DL_hardOff); }

void ObjOnOff_DL::onEnable() {
  const bool off[kDifficultyCount] = {DL_easyOff, DL_normalOff, DL_hardOff};
  if (isChosen(game().DL) && off[rowOf(game().DL)]) object().hide();
}

}  // namespace lark
