/*
 * Lays text out in a box: decodes it to glyphs, breaks them into lines, shrinks the size until
 * they fit if the style asks for it, and gives each visible glyph a pen position. Widths are
 * measured in ems and multiplied by the size only at the end, so trying another size needs no new
 * glyphs. The lines are views into the one glyph vector, which must stay alive and unchanged while
 * they are used.
 */
#include "platform/render/text_layout.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <limits>
#include <span>

namespace lark {
namespace {

constexpr float kShrinkStep = 0.95f;
// Shrinking stops at the first size at or below this share: 0.95^23 is 0.307 and 0.95^24 is 0.292,
// so after 24 steps at the latest.
constexpr float kSmallestShare = 0.3f;
constexpr float kNoLimit = std::numeric_limits<float>::max();

constexpr std::u32string_view kNeverFirst = U"、。，．！？：；）」』】》〉”…ー～っゃゅょァィゥェォッャュョ,.!?:;)%";
constexpr std::u32string_view kNeverLast = U"（「『【《〈“(";
constexpr std::u32string_view kInvisible = U"\r\u200b\u200d\ufe0e\ufe0f";

using Line = std::span<const Glyph>;

bool isAmong(std::u32string_view set, char32_t code) { return set.find(code) != set.npos; }
bool isEastAsian(char32_t code) { return code >= 0x2e80; }

bool mayBreakBetween(char32_t before, char32_t after) {
  // No break comes before a space, only after it, so spaces stay at the end of a line, where
  // `endLine` trims them.
  if (after == ' ' || isAmong(kNeverFirst, after) || isAmong(kNeverLast, before)) return false;
  return before == ' ' || before == '-' || isEastAsian(before) || isEastAsian(after);
}

std::vector<Glyph> glyphsOf(Fonts& fonts, std::string_view text, std::string_view language) {
  std::vector<Glyph> glyphs;
  while (!text.empty()) {
    FcChar32 code = 0;
    const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &code, text.size());
    // Bytes that don't decode give no positive length; dropping one of them keeps the loop moving.
    text.remove_prefix(std::max(length, 1));
    if (length <= 0 || isAmong(kInvisible, code)) continue;
    const Glyph glyph = code == '\n' ? Glyph{code} : fonts.glyph(code, language);
    // The font's ellipsis floats at mid height, as Chinese and Japanese want it.
    if (code == U'…' && glyph.face == Face::Latin) {
      glyphs.insert(glyphs.end(), 3, fonts.glyph('.', language));
    } else {
      glyphs.push_back(glyph);
    }
  }
  return glyphs;
}

float widthOf(Line line) {
  float width = 0;
  for (const Glyph& glyph : line) width += glyph.advance;
  return width;
}

// A word longer than `ems` is left whole.
std::vector<Line> breakLines(Line text, float ems) {
  std::vector<Line> lines;
  std::size_t start = 0, lastBreak = 0;
  float width = 0;
  const auto endLine = [&](std::size_t end, std::size_t next) {
    while (end > start && text[end - 1].code == ' ') --end;
    lines.push_back(text.subspan(start, end - start));
    start = next;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i].code == '\n') {
      endLine(i, i + 1);
      width = 0;
      continue;
    }
    if (i > start && mayBreakBetween(text[i - 1].code, text[i].code)) lastBreak = i;
    width += text[i].advance;
    // A break at or before `start` belongs to an earlier line. With advances of 0.5 and room for 2
    // ems, "ab cd" overflows at the d and breaks before the c; the new line then already holds
    // "cd", so its width is measured again as 1.
    if (width > ems && text[i].code != ' ' && lastBreak > start) {
      endLine(lastBreak, lastBreak);
      width = widthOf(text.subspan(start, i + 1 - start));
    }
  }
  // Even empty text gets one line, which keeps `lines.size() - 1` in `extentOf` from wrapping
  // around.
  endLine(text.size(), text.size());
  return lines;
}

// In ems.
Vec2 extentOf(const std::vector<Line>& lines, float spacing) {
  Vec2 extent{0, 1 + (lines.size() - 1) * spacing};
  for (const Line line : lines) extent.x = std::max(extent.x, widthOf(line));
  return extent;
}

}  // namespace

TextLayout layOutText(Fonts& fonts, std::string_view text, const Area& box, const TextStyle& style) {
  const std::vector<Glyph> glyphs = glyphsOf(fonts, text, style.language);
  const Vec2 room{box.size().x > 0 ? box.size().x : kNoLimit, box.size().y > 0 ? box.size().y : kNoLimit};

  TextLayout layout{style.size};
  std::vector<Line> lines;
  Vec2 extent;
  for (;; layout.size *= kShrinkStep) {
    // Wrapped anew for each size, as smaller text fits more ems: 300 units hold 10 at size 30, and
    // 12 at 25.
    lines = breakLines(glyphs, style.wrap ? room.x / layout.size : kNoLimit);
    extent = extentOf(lines, style.lineSpacing) * layout.size;
    const bool fits = extent.x <= room.x && extent.y <= room.y;
    if (fits || !style.shrink || layout.size <= style.size * kSmallestShare) break;
  }

  const Vec2 anchor = box.at(style.align);
  // Here y points up. An `align.y` of 1 hangs the text from the anchor, and 0 stands it on the
  // anchor, with its top `extent.y` higher.
  Vec2 pen{0, anchor.y + extent.y * (1 - style.align.y) - (0.5f + kBaselineDrop) * layout.size};
  for (const Line line : lines) {
    pen.x = anchor.x - widthOf(line) * layout.size * style.align.x;
    for (const Glyph& glyph : line) {
      if (glyph.code != ' ') layout.glyphs.push_back({glyph, pen});
      pen.x += glyph.advance * layout.size;
    }
    pen.y -= style.lineSpacing * layout.size;
  }
  return layout;
}

std::string toUtf8(char32_t code) {
  FcChar8 bytes[FC_UTF8_MAX_LEN];
  return {bytes, bytes + FcUcs4ToUtf8(code, bytes)};
}

}  // namespace lark
