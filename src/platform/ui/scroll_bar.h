#pragma once

#include "platform/scene/bindings.h"
#include "platform/ui/touchable.h"

namespace lark {

class Image;

// A value from 0 to 1 that the pointer drags across its box. Keys move it through buttons bound to `nudge`.
class ScrollBar : public Touchable {
 public:
  float value = 0;  // Writing it does not run `onChange`.
  Ref<Image> fill;
  ObjectRef handle;
  Bindings onChange;

  void nudge(float amount) { moveTo(value + amount); }

  void describe(Schema& s) override;
  void onAfterFrame(float dt) override;

  bool onPointerDown(Vec2 point) override;
  void onPointerMove(Vec2 point) override;

 private:
  void moveTo(float wanted);
};

}  // namespace lark
