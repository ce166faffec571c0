#pragma once

#include <string_view>

#include "platform/math/vectors.h"

namespace lark {

inline constexpr Color kInk{0x3b / 255.0f, 0x21 / 255.0f, 0x46 / 255.0f, 1};

struct TextStyle {
  // The height of an em, in the units of the box.
  float size = 40;
  Color color;
  // Where the text sits in its box: (0, 0) is bottom left, (1, 1) top right.
  Vec2 align{0.5f};
  float outline = 0;
  Color outlineColor = kInk;
  // From one baseline to the next, in ems.
  float lineSpacing = 1.25f;
  bool wrap = true;
  // Makes the text smaller until it fits its box.
  bool shrink = true;
  // A column of the caption table. "zh-cn", "zh-tw" and "ja" each have their own forms of the characters.
  std::string_view language;
};

}  // namespace lark
