#pragma once

#include "platform/scene/component.h"

namespace lark {

class Image;

// A bar that shows a value by filling an image. The player does not move it.
class Slider : public Component {
 public:
  float min = 0, max = 1;
  float value = 0;
  Ref<Image> fill;

  // How far `value` lies from `min` to `max`, held between 0 and 1.
  float fraction() const;

  void describe(Schema& s) override;
  void onEnable() override { show(); }
  void onAfterFrame(float /*dt*/) override { show(); }

 private:
  void show();
};

}  // namespace lark
