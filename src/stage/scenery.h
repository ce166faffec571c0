#pragma once

#include <array>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace lark {

// Moves a piece of scenery: straight on, by timed segments or along a special path. It waits while the stage is held.
class BgRun : public Component {
 public:
  struct Segment {
    float startTime = 0;  // After the first segment, 0 ends the path.
    Vec3 velocity{0};
  };

  float speed = 0, speed_y = 0, speed_z = 0;
  int direction = 1;
  float time = 0;  // The clock of a path.

  // How it ends: it stops after `Stoptime`, or else is destroyed after `DestroyMeTime`. A special path never ends.
  bool stopTime = false, Nodead = false;
  float Stoptime = 0, DestroyMeTime = 5;
  bool IsBg2_3 = false, IsBg4_3 = false;  // Either backs it up before it stops.
  bool SupInitBgStop = false;             // It has stopped.

  bool MoveNormal = false;  // It follows the segments.
  std::array<Segment, 10> segments;

  // The special paths, and the lengths of their first two phases.
  bool IsBg1_2 = false, IsBg1_3_02 = false, IsBg2_2_02 = false, IsBg5_2_01 = false;
  float time2 = 0, time3 = 0;

  std::array<ObjectRef, 4> traps;  // For a timeline to address.

  void describe(Schema& s) override;
  void onStep(float dt) override;

 private:
  Vec3 segmentVelocity() const;
  Vec3 specialVelocity();
  void countToTheEnd(float dt);
};

// An unseen marker that holds the stage once it comes on screen.
struct BgStop : Component {
  float StopTime = 10;
  bool CanRun = true;      // The hold ends after `StopTime`.
  bool CannotRun = false;  // Otherwise: it lasts until something else lifts it.

  void describe(Schema& s) override;
  void onFrame(float dt) override;
};

enum class BGType { BG01_1, BG01_2, BG01_3 };

// A placeholder piece. Only the first type removes itself.
struct BgTest : Component {
  float DestroyMeTime = 5;
  BGType bgtype = BGType::BG01_1;

  void describe(Schema& s) override;
  void onFrame(float dt) override;
};

// Hides its object on the difficulties that are marked.
struct ObjOnOff_DL : Component {
  bool DL_easyOff = false, DL_normalOff = false, DL_hardOff = false;

  void describe(Schema& s) override;
  void onEnable() override;
};

}  // namespace lark
