#pragma once

#include <string>
#include <vector>

#include "platform/render/area.h"
#include "platform/render/fonts.h"
#include "platform/render/text_style.h"

namespace lark {

// From the middle of a line down to its baseline, in ems: this centres both capitals and East Asian characters.
inline constexpr float kBaselineDrop = 0.37f;

struct TextLayout {
  struct Placed {
    Glyph glyph;
    Vec2 pen;  // On the baseline.
  };

  // The style's size, or what it was shrunk to.
  float size = 0;
  std::vector<Placed> glyphs;
};

// A box without width or height sets no limit in that direction.
TextLayout layOutText(Fonts& fonts, std::string_view text, const Area& box, const TextStyle& style);

std::string toUtf8(char32_t code);

}  // namespace lark
