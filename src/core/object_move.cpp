/*
 * Animates pose, scale and opacity from a clock that counts down. Nothing moves until `Init` loads
 * the clock and the current start and end; after that `onFrame` uses up the delay, then shows
 * progress or ends the cycle. At a cycle's end the move type decides whether the ends are swapped,
 * reset or kept, and whether the run is over. The pose and scale go to the chosen targets, but
 * opacity goes to the graphics in the object's own tree.
 */
#include "core/object_move.h"

#include "platform/render/canvas.h"
#include "platform/render/graphic.h"
#include "platform/script.h"

namespace lark {
namespace {

// Compares the squared distance, so points less than 0.00001 apart count as equal.
bool same(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-10f; }

}  // namespace

void ObjectMove::describe(Schema& s) {
  for (std::size_t axis = 0; axis < 3; ++axis) {
    s.field(std::string("MoveCurve") + "XYZ"[axis], moveCurves[axis]);
    s.field(std::string("RotationCurve") + "XYZ"[axis], rotationCurves[axis]);
  }
  FIELDS(s, Alpha, Scale, m_StartPos, m_EndPos, m_RotationStart, m_RotationEnd, TotalTime, DelayTime, m_MoveType,
         LoopTimes, m_StartInEnable, m_UseWorldPos, UseInParent, UseInChild, UseInUI, UseScale, ScaleX, ScaleY,
         m_MoveFinishCallBack, m_MoveHalfFinishCallBack);
  FIELDS(s, CurTime, CurDelayTime, m_CurStartPos, m_CurEndPos, m_CurRotationStart, m_CurRotationEnd, CurLoopTimes,
         m_bRevolve, m_bIsEnd, BoolWaitOnceLoop);
  METHODS(s, Init, Stop, IsPlaying);
}

void ObjectMove::Init() {
  setPose(m_StartPos, m_RotationStart);
  setScale(Scale.at(0));
  CurTime = TotalTime;
  CurDelayTime = DelayTime;
  m_CurStartPos = m_StartPos;
  m_CurEndPos = m_EndPos;
  m_CurRotationStart = m_RotationStart;
  m_CurRotationEnd = m_RotationEnd;
  m_bRevolve = m_bIsEnd = false;
  CurLoopTimes = 0;

  // The tints are recorded in the first run only. A later run could find them already faded, and
  // `Stop` would then restore the faded colours.
  if (m_MaterialColor) return;
  m_MaterialColor.emplace();
  for (const Graphic* graphic : graphics()) m_MaterialColor->push_back(graphic->tint);
  setOpacity(Alpha.at(0));
}

void ObjectMove::Stop() {
  m_bRevolve = false;
  m_bIsEnd = true;
  const bool movesChildren = UseInChild && !(UseInParent && object().parent());
  setPose(m_StartPos, movesChildren ? m_RotationEnd : m_RotationStart);

  if (!m_MaterialColor) return;
  const std::vector<Graphic*> all = graphics();
  // Tints are matched by position in the tree walk; the double bound covers a tree that has gained
  // or lost graphics since they were recorded.
  for (std::size_t i = 0; i < all.size() && i < m_MaterialColor->size(); ++i) all[i]->tint = (*m_MaterialColor)[i];
}

void ObjectMove::onEnable() {
  if (m_StartInEnable) Init();
}

void ObjectMove::onFrame(float dt) {
  if (m_bIsEnd) return;
  if (BoolWaitOnceLoop && CurDelayTime > 0) {
    CurDelayTime -= dt;
    return;
  }
  CurTime -= dt;
  // A `TotalTime` of 0 goes straight to `endCycle`, so the division is never by zero. With 2
  // seconds in all and 0.5 left, progress is 0.75.
  if (CurTime > 0) {
    showProgress(1 - CurTime / TotalTime);
  } else {
    endCycle();
  }
}

std::vector<Object*> ObjectMove::targets() const {
  // The parent wins over the children if both are asked for. Without a parent the choice falls
  // through to the next line.
  if (UseInParent && object().parent()) return {object().parent()};
  if (UseInChild) return {object().children().begin(), object().children().end()};
  return {&object()};
}

std::vector<Graphic*> ObjectMove::graphics() const {
  std::vector<Graphic*> found;
  object().forTree([&](const Object& each) {
    auto* graphic = each.find<Graphic>();
    // Takes a graphic only if its being under a Canvas agrees with `UseInUI`, so one run fades
    // either UI or scene graphics, not both.
    if (graphic && UseInUI == (each.findUpward<Canvas>() != nullptr)) found.push_back(graphic);
  });
  return found;
}

void ObjectMove::showProgress(float progress) {
  // On the way back of a revolve the ends are already swapped, so both the time and the curve
  // value are mirrored. At progress 0.25 the curves are read at 0.75; a value of 0.9 there becomes
  // 0.1 of the way back, the same point as on the way out.
  const float time = m_bRevolve ? 1 - progress : progress;
  const auto along = [&](const AxisCurves& curves, Vec3 from, Vec3 to) {
    const Vec3 way{curves[0].at(time), curves[1].at(time), curves[2].at(time)};
    return glm::mix(from, to, m_bRevolve ? 1.0f - way : way);
  };
  setPose(along(moveCurves, m_CurStartPos, m_CurEndPos), along(rotationCurves, m_CurRotationStart, m_CurRotationEnd));
  setScale(Scale.at(time));
  setOpacity(Alpha.at(time));
}

void ObjectMove::setPose(Vec3 position, Vec3 angles) const {
  for (Object* target : targets()) {
    // `m_UseWorldPos` affects the position alone: the rotation is local either way.
    m_UseWorldPos ? target->setPosition(position) : target->setLocalPosition(position);
    target->setLocalRotation(fromEuler(angles));
  }
}

void ObjectMove::setScale(float scale) const {
  if (!UseScale) return;
  for (Object* target : targets()) {
    const Vec3 old = target->localScale();
    // z follows only when both x and y are scaled; otherwise it keeps its value, like an axis that
    // is switched off.
    target->setLocalScale({ScaleX ? scale : old.x, ScaleY ? scale : old.y, ScaleX && ScaleY ? scale : old.z});
  }
}

void ObjectMove::setOpacity(float opacity) const {
  for (Graphic* graphic : graphics()) graphic->tint.a = opacity;
}

void ObjectMove::endCycle() {
  using enum MOVE_TYPE;
  // The last frame usually overshoots, so the pose is set to the exact end.
  setPose(m_CurEndPos, m_CurRotationEnd);
  switch (m_MoveType) {
    case MOVE_TYPE_ONCE: finish(); break;
    case MOVE_TYPE_PINGPANG:
    case MOVE_TYPE_REVOLVE:
      turnBack();
      // Out and back are two cycles: `LoopTimes` 3 finishes after six.
      if (countCycle(2)) finish();
      break;
    case MOVE_TYPE_SHAKE:
      // The ends stay as they are, so each cycle runs from the start again. Between cycles the
      // object rests at the end, and only the last one puts it back.
      if (!countCycle(1)) break;
      setPose(m_CurStartPos, m_CurRotationStart);
      finish();
      break;
    // Once this is false, `onFrame` skips the delay, although it is still refilled below.
    case MOVE_TYPE_WaitOnceLoop: BoolWaitOnceLoop = false; [[fallthrough]];
    case MOVE_TYPE_LOOP:
      m_CurStartPos = m_StartPos;
      m_CurEndPos = m_EndPos;
      setPose(m_StartPos, m_RotationStart);
      if (countCycle(1)) finish();
      break;
  }
  CurDelayTime = DelayTime;
}

void ObjectMove::turnBack() {
  const bool revolves = m_MoveType == MOVE_TYPE::MOVE_TYPE_REVOLVE;
  const bool atEnd = same(m_CurEndPos, m_EndPos);
  // A ping-pong judges its rotation separately, so one that turns on the spot still swaps its
  // angles. A revolve ties them to the position, because one flag mirrors both.
  const bool turnedToEnd = revolves ? atEnd : same(m_CurRotationEnd, m_RotationEnd);
  m_CurStartPos = atEnd ? m_EndPos : m_StartPos;
  m_CurEndPos = atEnd ? m_StartPos : m_EndPos;
  m_CurRotationStart = turnedToEnd ? m_RotationEnd : m_RotationStart;
  m_CurRotationEnd = turnedToEnd ? m_RotationStart : m_RotationEnd;
  m_bRevolve = revolves && atEnd;
  if (atEnd) m_MoveHalfFinishCallBack.run();
}

// True if that was the last one.
bool ObjectMove::countCycle(int cyclesPerLoop) {
  CurTime = TotalTime;
  // With `LoopTimes` 0 the test stops before the increment, so an endless run does not count at
  // all.
  return LoopTimes > 0 && ++CurLoopTimes >= cyclesPerLoop * LoopTimes;
}

void ObjectMove::finish() {
  // Must come before the callback: if that calls `Init` to start a new run, setting the flag
  // afterwards would end it at once.
  m_bIsEnd = true;
  m_MoveFinishCallBack.run();
}

}  // namespace lark
