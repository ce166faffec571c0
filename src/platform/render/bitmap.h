#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/vectors.h"

struct SDL_Surface;
struct SDL_Texture;

namespace lark {

// 0xAARRGGBB, with the colours multiplied by the alpha: such pixels can be mixed without dark fringes.
using Pixel = std::uint32_t;

// Of each row of a bitmap, the runs of pixels that are not clear: from the first of each to one past its last, left to
// right. A gap too short to be worth stepping over is kept in its run.
class InkRuns {
 public:
  using Run = std::array<std::uint16_t, 2>;
  static constexpr int kShortestGap = 16;

  InkRuns() = default;
  // None for a bitmap wider than a run can count.
  explicit InkRuns(const struct Bitmap& bitmap);

  bool empty() const { return rowStarts_.empty(); }
  std::span<const Run> of(int row) const {
    return {runs_.data() + rowStarts_[row], runs_.data() + rowStarts_[row + 1]};
  }

 private:
  std::vector<Run> runs_;
  std::vector<std::uint32_t> rowStarts_;  // One more than there are rows.
};

// Rows of pixels from the top.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows, Pixel fill = 0) : width(columns), height(rows), pixels(columns * rows, fill) {}

  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  // How many pixels on each side lie outside the picture proper: room for a smooth edge or an outline.
  int margin = 0;
  // Where its top left corner lay before it was trimmed or given a margin.
  Vec2 offset{0};
  // A picture whose edges are clear may keep only the box of it that holds all that shows, with a clear pixel all
  // around: `width`, `height` and `pixels` are then that box's, and these tell where it lies in the whole picture and
  // how large that is. Drawing takes places in the whole.
  glm::ivec2 keptAt{0};
  glm::ivec2 whole{0};
  // No pixel of the picture proper is clear, or see-through.
  bool solid = false;
  // Where each row is not clear; or none to be known.
  InkRuns inkInRows;
  // Both are made on first use, and go when the bitmap does.
  std::shared_ptr<Bitmap> whiteShape;
  std::shared_ptr<SDL_Texture> texture;

  Pixel& at(int x, int y) { return pixels[y * width + x]; }
  Pixel at(int x, int y) const { return pixels[y * width + x]; }
  Vec2 size() const { return {width, height}; }
  Vec2 wholeSize() const { return whole.x > 0 ? Vec2(whole) : size(); }
  Vec2 innerSize() const { return wholeSize() - 2.0f * margin; }
};

Pixel toPixel(Color color);

// Each channel times `amount` / 256.
inline Pixel scaled(Pixel pixel, std::uint32_t amount) {
  return ((pixel & 0xff00ff) * amount >> 8 & 0xff00ff) | ((pixel >> 8 & 0xff00ff) * amount & 0xff00ff00);
}

inline Pixel over(Pixel front, Pixel back) { return front + scaled(back, 256 - (front >> 24)); }

// Frees the surface. A null one gives an empty bitmap.
Bitmap takeSurface(SDL_Surface* surface, bool premultiplied = false);
// The same as `withMargin(cropped(takeSurface(surface), 0, 0, width, height), margin)`, in one pass.
Bitmap takeSurface(SDL_Surface* surface, int width, int height, int margin);

Bitmap resized(const Bitmap& source, int width, int height);
Bitmap cropped(const Bitmap& source, int left, int top, int width, int height);
// Without its clear edges.
Bitmap trimmed(const Bitmap& source);
Bitmap withMargin(const Bitmap& source, int margin);
// Whether no pixel of the picture proper is clear, or see-through.
bool isSolid(const Bitmap& bitmap);
// Keeps only what shows, as `keptAt` tells, where that saves a good share of the pixels. Marks one that is solid, and
// finds the ink in its rows.
Bitmap keptWhereItShows(Bitmap source);
// All of a picture that keeps only a part: for comparing.
Bitmap wholeOf(const Bitmap& source);
// The source's shape in white, spread by `radius` pixels.
Bitmap silhouette(const Bitmap& source, float radius = 0);
// With an edge of that colour behind it.
Bitmap outlined(const Bitmap& source, float radius, Color color);

}  // namespace lark
