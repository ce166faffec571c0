#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/math/vectors.h"
#include "platform/scene/bindings.h"
#include "platform/scene/component.h"

namespace lark {

class Graphic;

// Moves, turns, scales and fades an object along curves, in cycles of `TotalTime` seconds.
class ObjectMove : public Component {
 public:
  enum class MOVE_TYPE {
    MOVE_TYPE_ONCE,
    MOVE_TYPE_PINGPANG,  // Back and forth, with the same easing both ways.
    MOVE_TYPE_REVOLVE,   // Back and forth, retracing the way out.
    MOVE_TYPE_SHAKE,
    MOVE_TYPE_LOOP,
    MOVE_TYPE_WaitOnceLoop,  // A loop that waits its delay only the first time.
  };

  void Init();
  // Puts the object back as it was.
  void Stop();
  bool IsPlaying() const { return !m_bIsEnd; }

  void describe(Schema& s) override;
  void onEnable() override;
  void onFrame(float dt) override;

 private:
  // The fraction of the way along x, y and z.
  using AxisCurves = std::array<Curve, 3>;

  std::vector<Object*> targets() const;
  std::vector<Graphic*> graphics() const;
  void showProgress(float progress);
  void setPose(Vec3 position, Vec3 angles) const;
  void setScale(float scale) const;
  void setOpacity(float opacity) const;
  void endCycle();
  void turnBack();
  bool countCycle(int cyclesPerLoop);
  void finish();

  AxisCurves moveCurves{Curve::line(0, 1), Curve::line(0, 1), Curve::line(0, 1)};
  AxisCurves rotationCurves = moveCurves;
  Curve Alpha = Curve::line(0, 1);
  Curve Scale = Curve::constant(1);
  Vec3 m_StartPos{0}, m_EndPos{0}, m_RotationStart{0}, m_RotationEnd{0};
  float TotalTime = 1, DelayTime = 0;
  MOVE_TYPE m_MoveType = MOVE_TYPE::MOVE_TYPE_ONCE;
  int LoopTimes = 0;  // 0 repeats for ever.
  bool m_StartInEnable = false, m_UseWorldPos = false;
  bool UseInParent = false, UseInChild = false, UseInUI = false;
  bool UseScale = false, ScaleX = true, ScaleY = true;
  Bindings m_MoveFinishCallBack, m_MoveHalfFinishCallBack;

  float CurTime = 0, CurDelayTime = 0;  // Both count down.
  Vec3 m_CurStartPos{0}, m_CurEndPos{0}, m_CurRotationStart{0}, m_CurRotationEnd{0};
  int CurLoopTimes = 0;
  bool m_bRevolve = false, m_bIsEnd = true, BoolWaitOnceLoop = true;
  std::optional<std::vector<Color>> m_MaterialColor;  // As the first run found them.
};

}  // namespace lark
