#pragma once

#include <array>

#include "platform/scene/component.h"
#include "platform/scene/sequence.h"

namespace lark {

// Gives a head a string of ribs and a tail, which follow it like a snake. Each is a monster that can be shot away.
class Boss_Trailing : public Component {
 public:
  static constexpr int kRibs = 10;

  bool IsTrap = false;        // The head is a trap's, and no boss's.
  int InsObjNum = kRibs + 1;  // Only a full chain has a tail.
  float speed = 2.5f;
  ObjectRef obj_ci, obj_wei;  // Ci: rib. Wei: tail.

  std::array<ObjectRef, kRibs + 1> pieces;  // From the head to the tail.
  bool guci2_start = false;                 // Guci: bone spine. The boss will rage when its last rib goes.

  void killPieces();

  void describe(Schema& s) override;
  void onStart() override { startSequence(IsTrap ? InsObj_Trap() : InsObj()); }
  void onFrame(float dt) override;

 private:
  Sequence InsObj();
  Sequence InsObj_Trap();
  Sequence grow(ObjectRef parent);
  Sequence IE_Guci2Start();
  void trail_ci(const Object& leader, Object& follower) const;
};

}  // namespace lark
