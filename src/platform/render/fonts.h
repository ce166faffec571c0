#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/bitmap.h"

namespace lark {

enum class Face { Latin, Simplified, Traditional, Japanese, Pictographs };

struct Glyph {
  char32_t code = 0;
  Face face = Face::Latin;
  float advance = 0;  // In ems.
};

// The system's fonts, each opened when it is first needed. A missing one is logged, and draws nothing.
class Fonts {
 public:
  Fonts();
  ~Fonts();

  // From the language's own face if that has the character.
  Glyph glyph(char32_t code, std::string_view language);

  // In white, with its `offset` counted from the pen's place on the baseline.
  Bitmap render(const Glyph& glyph, int pixelsPerEm);
  // At the one size that the font has.
  Bitmap renderPictograph(const std::string& text);

 private:
  class Font;

  Font& font(Face face);

  std::map<Face, std::unique_ptr<Font>> fonts_;
  std::map<std::pair<char32_t, Face>, Glyph> glyphs_;
};

}  // namespace lark
