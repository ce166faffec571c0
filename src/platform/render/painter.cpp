/*
 * Turns pictures and text in an object's own space into patches, each a quad of screen pixels with
 * its source corners, colour and clip. The drawing methods project their area by `state`, which
 * the caller sets beforehand, take a bitmap of fitting scale from the picture cache, and end in
 * emit(). While `warming` is set the bitmaps are still asked for, but no patch is added.
 */
#include "platform/render/painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/patch.h"
#include "platform/render/picture_cache.h"
#include "platform/render/text_layout.h"

namespace lark {
namespace {

constexpr float kNearest = 0.05f;
constexpr int kMostTiles = 4096;
constexpr int kLargestEm = 512;
constexpr Area kWhole{{0, 0}, {1, 1}};

std::array<Vec2, 4> cornersOf(const Area& area) {
  // Bottom left, bottom right, top right, top left. Elsewhere corners 0 and 1 are taken to span
  // the width, and 0 and 3 the height.
  return {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
}

Area boundsOf(const std::array<Vec2, 4>& points) {
  Area bounds{points[0], points[0]};
  for (const Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  return bounds;
}

Area partOf(const Area& area, const Area& part) { return {area.at(part.min), area.at(part.max)}; }

// Stops at the centres of the outermost pixels, so that the clear margin never shows where two pictures meet.
std::array<Vec2, 4> sourceOf(const Bitmap& bitmap, std::array<Vec2, 4> fractions) {
  // Fractions count y up and bitmap rows count down, hence the 1 - y. With a margin of 1 and 10
  // inner pixels, 0 lands at 1.5 and 1 at 10.5.
  for (Vec2& at : fractions) at = bitmap.margin + 0.5f + Vec2(at.x, 1 - at.y) * (bitmap.innerSize() - 1.0f);
  return fractions;
}

}  // namespace

void Painter::picture(std::string_view name, const Area& area, const Brush& brush) {
  Corners pixels;
  // An empty part, such as a bar at zero, still gets its picture while warming, since it may fill
  // later.
  if ((brush.part.isEmpty() && !warming) || !project(area, pixels) || !isVisible(pixels)) return;
  Bitmap& bitmap = bitmapFor(name, pixels, Vec2(1), brush.outline);
  if (warming) return;
  const bool turned = std::abs(pixels[1].y - pixels[0].y) > 0.01f && name != kPlainPicture;
  // A turned edge needs the clear margin to look smooth, and an outline lies within it. A partial
  // picture has a cut side where no margin belongs, so it is stretched without one.
  if (brush.part.size() == Vec2(1) && (turned || brush.outline > 0)) {
    withMargin(bitmap, area, brush);
  } else {
    stretch(bitmap, partOf(area, brush.part), brush.part, brush);
  }
}

void Painter::sliced(std::string_view name, const Area& area, Borders borders, const Brush& brush) {
  Corners pixels;
  if (area.isEmpty() || !project(area, pixels) || !isVisible(pixels)) return;
  const Vec2 size = pictureSize(name), low{borders.left, borders.bottom}, high{borders.right, borders.top};
  const Vec2 room = area.size() / glm::max(low + high, 1e-6f);
  // Borders too large for the area shrink together: 20 on either side of an area 30 wide give
  // 0.75, so each takes 15. The source cuts below stay unshrunk.
  const float shrink = std::min({1.0f, room.x, room.y});
  const Vec2 zoom = pixelsPerUnit();
  Bitmap& bitmap = pictures_.picture(name, std::max(zoom.x, zoom.y) * shrink);

  const Vec2 cuts[] = {area.min, area.min + low * shrink, area.max - high * shrink, area.max};
  const Vec2 sourceCuts[] = {Vec2(0), low / size, 1.0f - high / size, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Area cell{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
      const Area source{{sourceCuts[x].x, sourceCuts[y].y}, {sourceCuts[x + 1].x, sourceCuts[y + 1].y}};
      const Area shown = cell.within(partOf(area, brush.part));
      if (shown.isEmpty()) continue;
      // A cell that the brush's part cuts short shows the same share of its source, so the picture
      // is cut off and not squeezed.
      const Area share{(shown.min - cell.min) / cell.size(), (shown.max - cell.min) / cell.size()};
      stretch(bitmap, shown, partOf(source, share), brush);
    }
  }
}

void Painter::radial(std::string_view name, const Area& area, float amount, const Brush& brush) {
  Corners pixels;
  if (!project(area, pixels) || !isVisible(pixels)) return;
  Bitmap& bitmap = bitmapFor(name, pixels, Vec2(1));
  const auto onEdge = [&](float eighths) {
    const float angle = std::copysign(eighths * 45 * kRadiansPerDegree, amount);
    const Vec2 ray{std::sin(angle), std::cos(angle)};
    // Dividing by the longer side pushes the ray out to the edge of the unit square: 0 eighths
    // gives the middle of the top, 1 the top right corner and 2 the middle of the right side, or
    // their mirror images for a negative amount.
    return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
  };
  const float eighths = std::min(std::abs(amount), 1.0f) * 8;
  // Each quad spans a quarter turn from the centre, with the square's corner as its middle point.
  // An amount of 0.3 is 2.4 eighths: one full quad, then one from 2 to 2.4 whose last two corners
  // fall together.
  for (float from = 0; from < eighths; from += 2) {
    const Corners wedge{Vec2(0.5f), onEdge(from), onEdge(std::min(from + 1, eighths)),
                        onEdge(std::min(from + 2, eighths))};
    std::array<Vec3, 4> corners;
    for (int i = 0; i < 4; ++i) corners[i] = {area.at(wedge[i]), 0};
    if (project(corners, pixels)) emit(bitmap, pixels, sourceOf(bitmap, wedge), brush);
  }
}

void Painter::tiled(std::string_view name, const Area& area, bool alongX, bool alongY, const Brush& brush) {
  Corners pixels;
  if (!project(area, pixels)) return;
  const Vec2 across = pixels[1] - pixels[0], up = pixels[3] - pixels[0];
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  // A tile seen edge on, or smaller than a pixel, is not drawn. The division below relies on this.
  if (std::abs(cross(across, up)) < 1) return;

  // The screen's corners, counted in tiles.
  Corners view = cornersOf({{0, 0}, state.projection.screenSize});
  // Solves for how many widths and heights of the tile lead from its first corner to each corner
  // of the screen. A tile 100 pixels wide at the left of a screen 250 wide gives 0 to 2.5, and so
  // columns 0 to 2.
  for (Vec2& at : view) at = Vec2(cross(at - pixels[0], up), cross(across, at - pixels[0])) / cross(across, up);
  const Vec2 repeats(alongX, alongY);
  // A direction that does not repeat is multiplied by 0, which leaves just the tile at index 0.
  const glm::ivec2 first(glm::floor(boundsOf(view).min) * repeats), last(glm::floor(boundsOf(view).max) * repeats);
  if ((last.x - first.x + 1.0f) * (last.y - first.y + 1.0f) > kMostTiles) return;

  Bitmap& bitmap = bitmapFor(name, pixels, Vec2(1));
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) stretch(bitmap, partOf(area, {{x, y}, {x + 1, y + 1}}), kWhole, brush);
  }
}

void Painter::quad(std::string_view name, const std::array<Vec3, 4>& corners, const Brush& brush) {
  Corners pixels;
  if (!project(corners, pixels) || !isVisible(pixels)) return;
  // If the brush shows half the picture's width on 100 pixels, the whole needs 200. The lower
  // bound keeps an empty part from dividing by zero.
  Bitmap& bitmap = bitmapFor(name, pixels, glm::max(brush.part.size(), 0.001f));
  emit(bitmap, pixels, sourceOf(bitmap, cornersOf(brush.part)), brush);
}

void Painter::text(std::string_view text, const Area& box, const TextStyle& style) {
  const float zoom = pixelsPerUnit().y;
  if (text.empty() || style.size * zoom <= 0) return;
  const TextLayout layout = layOutText(pictures_.fonts, text, box, style);
  const int em = std::min(kLargestEm, PictureCache::bucketFor(layout.size * zoom));

  const auto drawGlyphs = [&](float spread, Color color) {
    for (const auto& [glyph, pen] : layout.glyphs) {
      if (glyph.face == Face::Pictographs) continue;
      Bitmap& bitmap = pictures_.glyph(glyph, em, spread);
      // The offset counts y down from the baseline while the canvas counts up, so the vertical
      // bounds change sign and places below.
      const Area inner = Area{bitmap.offset, bitmap.offset + bitmap.size()}.grown(Vec2(-bitmap.margin));
      if (inner.isEmpty()) continue;
      const float unit = layout.size / em;
      withMargin(bitmap, {pen + Vec2(inner.min.x, -inner.max.y) * unit, pen + Vec2(inner.max.x, -inner.min.y) * unit},
                 {color});
    }
  };
  const Color fade{1, 1, 1, style.color.a};
  // All outlines go down before the first letter, so that none covers a neighbour. The spread is
  // in ems: an outline of 4 on size 40 is 0.1.
  if (style.outline > 0) drawGlyphs(style.outline / style.size, style.outlineColor * fade);
  drawGlyphs(0, style.color);

  for (const auto& [glyph, pen] : layout.glyphs) {
    if (glyph.face != Face::Pictographs) continue;
    const std::string name = toUtf8(glyph.code);
    const Vec2 size = pictureSize(name);
    const Vec2 centre = pen + Vec2(glyph.advance / 2, kBaselineDrop) * layout.size;
    // Pictographs are pictures named by their own character, scaled so that the longer side is one
    // em. They take the text's alpha but not its colour.
    picture(name, Area::around(centre, size / std::max(size.x, size.y) * layout.size), {fade});
  }
}

Vec2 Painter::pictureSize(std::string_view name) { return pictures_.sizeOf(name); }

bool Painter::isSolid(std::string_view name) { return name == kPlainPicture || pictures_.isSolid(name); }

Area Painter::pixelsOf(const Area& area) const {
  Corners pixels;
  if (!project(area, pixels)) return {};
  const Area bounds = boundsOf(pixels);
  return {glm::round(bounds.min), glm::round(bounds.max)};
}

void Painter::getReadyFirst(const std::function<void()>& paint) {
  const bool wasWarming = warming, cacheWasWarming = pictures_.warming;
  // The first batch holds while `paint` runs. The old batch and both flags are put back
  // afterwards, so a painter that was already warming goes on as before.
  const std::uint64_t batch = std::exchange(pictures_.warmBatch, PictureCache::kFirstBatch);
  warming = pictures_.warming = true;
  paint();
  warming = wasWarming;
  pictures_.warming = cacheWasWarming;
  pictures_.warmBatch = batch;
}

bool Painter::covers(const Area& area, const Area& pixels) const {
  Corners corners;
  if (!project(area, corners)) return false;
  // A turned area is refused, because its bounds would take in corners that it does not fill.
  const bool upright = corners[0].y == corners[1].y && corners[0].x == corners[3].x;
  const Area shown = boundsOf(corners).within(state.clip);
  return upright && glm::all(glm::lessThanEqual(shown.min, pixels.min)) &&
         glm::all(glm::greaterThanEqual(shown.max, pixels.max));
}

// False for what is behind the camera, or nowhere at all.
bool Painter::project(const std::array<Vec3, 4>& corners, Corners& pixels) const {
  for (int i = 0; i < 4; ++i) {
    const Vec3 seen = state.projection.toScreen(state.placement.point(corners[i]));
    // One corner too near the camera drops the whole quad, as nothing here cuts it at the near
    // limit.
    if (!std::isfinite(seen.x + seen.y) || (state.projection.perspective && seen.z < kNearest)) return false;
    // Projections count y from the bottom, patches from the top.
    pixels[i] = {seen.x, state.projection.screenSize.y - seen.y};
  }
  return true;
}

bool Painter::project(const Area& area, Corners& pixels) const {
  const Corners flat = cornersOf(area);
  return project({Vec3(flat[0], 0), Vec3(flat[1], 0), Vec3(flat[2], 0), Vec3(flat[3], 0)}, pixels);
}

bool Painter::isVisible(const Corners& pixels) const {
  return warming || !boundsOf(pixels).within(state.clip).isEmpty();
}

Vec2 Painter::pixelsPerUnit() const {
  // The distance is held at the near limit or beyond, so an origin at or behind the eye still
  // gives a finite, positive zoom.
  const float zoom = state.projection.zoomAt(std::max(kNearest, state.projection.toScreen(state.placement.origin).z));
  return Vec2(glm::length(state.placement.x), glm::length(state.placement.y)) * zoom;
}

// `share` is how much of the picture those pixels show.
Bitmap& Painter::bitmapFor(std::string_view name, const Corners& pixels, Vec2 share, float outline) {
  const Vec2 shown{glm::distance(pixels[0], pixels[1]), glm::distance(pixels[0], pixels[3])};
  const Vec2 scale = shown / (share * pictureSize(name));
  // A picture pulled out of shape, such as a beam, would shimmer across its narrow side if it followed the long one.
  const float narrow = std::min(scale.x, scale.y), wide = std::max(scale.x, scale.y);
  // Scales of 4 and 1 ask for 1.5, while 1.2 and 1 ask for 1.2.
  return pictures_.picture(name, std::min(wide, 1.5f * narrow), outline);
}

// The picture proper covers the area, and its margin lies around that.
void Painter::withMargin(Bitmap& bitmap, const Area& area, const Brush& brush) {
  Corners pixels;
  // The margin is converted from bitmap pixels to the area's units: an area 100 wide over 50 inner
  // pixels with a margin of 2 grows by 4 on each side.
  if (!project(area.grown(area.size() / bitmap.innerSize() * static_cast<float>(bitmap.margin)), pixels)) return;
  const Vec2 whole = bitmap.wholeSize();
  emit(bitmap, pixels, cornersOf({{0, whole.y}, {whole.x, 0}}), brush);
}

void Painter::stretch(Bitmap& bitmap, const Area& area, const Area& source, const Brush& brush) {
  Corners pixels;
  if (project(area, pixels)) emit(bitmap, pixels, sourceOf(bitmap, cornersOf(source)), brush);
}

void Painter::emit(Bitmap& bitmap, const Corners& pixels, const Corners& source, const Brush& brush) {
  const auto unit = [](float value) { return std::clamp(value, 0.0f, 1.0f); };
  const Color color = state.color * brush.color;
  // A flash replaces part of the picture's light with white and leaves the coverage alone: alpha
  // 0.8 and flash 0.25 give 0.2 white and 0.6 of its own colour.
  const float alpha = unit(color.a), white = unit(state.flash) * alpha, own = alpha - white;
  if (alpha <= 0 || !isVisible(pixels) || warming) return;

  // The colour is multiplied by its alpha already, so an alpha of 0 hides nothing behind it and
  // just adds light. The white patch below uses the same means.
  const Color lit{unit(color.r) * own, unit(color.g) * own, unit(color.b) * own, brush.additive ? 0 : alpha};
  // A patch holds a bare pointer, so the bitmap has to stay alive and in place until the patches
  // are drawn.
  patches_.push_back({&bitmap, pixels, source, lit, state.clip});
  if (white <= 0) return;
  if (!bitmap.whiteShape) bitmap.whiteShape = std::make_shared<Bitmap>(silhouette(bitmap));
  patches_.push_back({bitmap.whiteShape.get(), pixels, source, {white, white, white, 0}, state.clip});
}

}  // namespace lark
