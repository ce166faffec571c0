/*
 * Finds a font for each character, measures it and renders it to a trimmed bitmap. glyph() picks
 * the face and advance and remembers them, and render() then takes that Glyph at a chosen size.
 * Measuring and rendering share one open font per face, whose size is switched as needed, so at()
 * must be called before each use.
 */
#include "platform/render/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

#include "platform/system/log.h"

namespace lark {
namespace {

// By Face.
constexpr const char* kPatterns[] = {"Noto Sans CJK JP:bold", "Noto Sans CJK SC:bold", "Noto Sans CJK TC:bold",
                                     "Noto Sans CJK JP:bold", "Noto Color Emoji"};
// Large, because advances come in whole pixels.
constexpr int kMeasuringSize = 500;
constexpr float kPictographAdvance = 1.2f;
constexpr char32_t kFirstPictograph = 0x1f000;
constexpr SDL_Color kWhite{255, 255, 255, 255};

Face faceOf(std::string_view language) {
  if (language == "zh-cn") return Face::Simplified;
  if (language == "zh-tw") return Face::Traditional;
  return language == "ja" ? Face::Japanese : Face::Latin;
}

TTF_Font* openBestMatch(const char* description) {
  FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(description));
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result;
  // Fontconfig needs both substitutions above done before it matches. It returns the closest font
  // it has, which may be of another family than the one asked for.
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  if (!match) return nullptr;

  FcChar8* file = nullptr;
  int index = 0;
  FcPatternGetString(match, FC_FILE, 0, &file);
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  // The file name belongs to `match`, so the font is opened before that is destroyed. The index
  // picks one font out of a collection file.
  TTF_Font* font = file ? TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMeasuringSize, index) : nullptr;
  FcPatternDestroy(match);
  return font;
}

}  // namespace

class Fonts::Font {
 public:
  explicit Font(const char* description) : font_(openBestMatch(description)) {
    if (font_) {
      TTF_SetFontHinting(font_, TTF_HINTING_NONE);
    } else {
      trace(EventKind::log, "no font for", description);
    }
  }
  Font(const Font&) = delete;
  ~Font() { TTF_CloseFont(font_); }

  bool has(char32_t code) const { return font_ && TTF_GlyphIsProvided32(font_, code); }

  // Null if the font is missing.
  TTF_Font* at(int size) {
    // Setting a size throws away the glyphs that SDL_ttf has cached, so it is skipped when nothing
    // changes.
    if (font_ && size != size_) TTF_SetFontSize(font_, size_ = size);
    return font_;
  }

 private:
  TTF_Font* font_;
  int size_ = kMeasuringSize;
};

Fonts::Fonts() { TTF_Init(); }

Fonts::~Fonts() {
  // The fonts must be closed while SDL_ttf still runs. Left to the member's own destruction, they
  // would be closed after TTF_Quit().
  fonts_.clear();
  TTF_Quit();
}

Fonts::Font& Fonts::font(Face face) {
  std::unique_ptr<Font>& font = fonts_[face];
  // A font that failed to open is kept as well, so the search and its log entry are not repeated
  // for each character.
  if (!font) font = std::make_unique<Font>(kPatterns[static_cast<int>(face)]);
  return *font;
}

Glyph Fonts::glyph(char32_t code, std::string_view language) {
  const Face own = faceOf(language);
  const auto [known, isNew] = glyphs_.try_emplace({code, own}, Glyph{code, own});
  Glyph& glyph = known->second;
  if (!isNew) return glyph;

  // A character that no font has is drawn as its own face's empty box.
  for (const Face face : {code >= kFirstPictograph ? Face::Pictographs : own, Face::Pictographs, own}) {
    glyph.face = face;
    if (font(face).has(code)) break;
  }
  if (glyph.face == Face::Pictographs) {
    glyph.advance = kPictographAdvance;
  } else if (TTF_Font* measured = font(glyph.face).at(kMeasuringSize)) {
    int advance = 0;
    TTF_GlyphMetrics32(measured, code, nullptr, nullptr, nullptr, nullptr, &advance);
    // Kept in ems, to serve any size: 280 pixels at the measuring size of 500 make 0.56.
    glyph.advance = static_cast<float>(advance) / kMeasuringSize;
  }
  return glyph;
}

Bitmap Fonts::render(const Glyph& glyph, int pixelsPerEm) {
  TTF_Font* sized = font(glyph.face).at(pixelsPerEm);
  if (!sized) return {};
  int left = 0, top = 0;
  TTF_GlyphMetrics32(sized, glyph.code, &left, nullptr, nullptr, &top, nullptr);
  Bitmap line = takeSurface(TTF_RenderGlyph32_Blended(sized, glyph.code, kWhite));
  // The surface starts at the pen unless the glyph reaches left of it, and at the ascent unless
  // the glyph rises higher. With left -3, top 90 and ascent 80 that is (-3, -90), y counting down.
  line.offset = {std::min(left, 0), -std::max(top, TTF_FontAscent(sized))};
  return trimmed(line);
}

Bitmap Fonts::renderPictograph(const std::string& text) {
  TTF_Font* pictographs = font(Face::Pictographs).at(kMeasuringSize);
  if (!pictographs) return {};
  return trimmed(takeSurface(TTF_RenderUTF8_Blended(pictographs, text.c_str(), kWhite), /*premultiplied=*/true));
}

}  // namespace lark
