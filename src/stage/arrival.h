#pragma once

#include "platform/scene/component.h"

namespace lark {

// A place on a carrier. Its monster or trap is made only when the place reaches the right edge of the view, so that
// nothing runs or fires before its time, and both are removed once it has gone by.
class Arrival : public Component {
 public:
  ObjectRef what;
  // Stays on the carrier. Otherwise it lets go, and moves only as it moves itself.
  bool rides = false;
  // How far beyond the edge it is made. Less than 0 is for what comes from above or below.
  float margin = 0.7f;

  void describe(Schema& s) override;
  void onFrame(float dt) override;

 private:
  void arrive();

  bool arrived_ = false;
  ObjectRef watched_;
  float secondsUnseen_ = 0;
};

}  // namespace lark
