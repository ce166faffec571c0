#pragma once

#include <string>

#include "platform/assets/asset_names.h"
#include "platform/render/graphic.h"
#include "platform/render/text_style.h"

namespace lark {

// Text in its widget's box. It wraps, and then shrinks, so that it is never cut off.
class Label : public Graphic {
 public:
  enum class Align { left, centre, right };
  enum class VerticalAlign { bottom, middle, top };
  enum class Device { lastUsed, keyboard, controller };

  std::string text;
  // Shown in the current language for as long as `text` is empty.
  CaptionKey caption;
  // An input action. Its key or button on `device` replaces "{key}" or else stands alone.
  std::string action;
  Device device = Device::lastUsed;
  float size = 40;
  float outline = 0;
  Color outlineColor = kInk;
  Align align = Align::centre;
  VerticalAlign verticalAlign = VerticalAlign::middle;
  bool wrap = true;

  // What the player reads.
  std::string shownText() const;

  void describe(Schema& s) override;
  void draw(Painter& painter) const override;
};

}  // namespace lark
