/*
 * Turns SDL surfaces into bitmaps and makes new pictures from them: resized, cropped, trimmed,
 * widened or outlined. A pixel is 0xAARRGGBB with its colours already multiplied by alpha, so that
 * channels can be averaged one by one without clear pixels tinting the result. cropped moves
 * `offset` along with the new corner, and trimmed and withMargin rely on it to keep the picture in
 * place. keptWhereItShows stores just the part that has ink, and wholeOf lays that part back into
 * the full size.
 */
#include "platform/render/bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace lark {
namespace {

constexpr Pixel kAlpha = 0xff000000;
// An outline follows no feature smaller than the longer side divided by this.
constexpr int kOutlineDetail = 80;

// Copies the byte into all four channels: 0x80 becomes 0x80808080, which is white at half cover.
Pixel white(std::uint32_t alpha) { return alpha * 0x01010101; }

// Resamples the rows with a tent filter and writes them as columns, so that two calls scale both axes.
Bitmap resizedAndTurned(const Bitmap& source, int width) {
  // Width and height change places, so the second call scales the other axis and also turns the
  // picture back.
  Bitmap result(source.height, width);
  const float step = static_cast<float>(source.width) / width;
  // When shrinking, the tent is as wide as the step, so that no source pixel is skipped. From 4
  // pixels to 2 the step is 2 and the first centre 0.5, and pixels 0, 1 and 2 weigh 1.5, 1.5 and
  // 0.5.
  const float reach = std::max(step, 1.0f);
  for (int x = 0; x < width; ++x) {
    const float centre = (x + 0.5f) * step - 0.5f;
    const int first = std::max(0, static_cast<int>(std::ceil(centre - reach)));
    const int last = std::min(source.width - 1, static_cast<int>(centre + reach));
    for (int y = 0; y < source.height; ++y) {
      float sums[4] = {}, total = 0;
      for (int i = first; i <= last; ++i) {
        const float weight = reach - std::abs(i - centre);
        for (int c = 0; c < 4; ++c) sums[c] += weight * (source.at(i, y) >> 8 * c & 0xff);
        total += weight;
      }
      // Dividing by the weights in use makes up for the part of the tent that hangs over the
      // border.
      for (int c = 0; c < 4; ++c) result.at(y, x) |= static_cast<Pixel>(sums[c] / total + 0.5f) << 8 * c;
    }
  }
  return result;
}

Bitmap blurred(const Bitmap& source, int pixels) {
  Bitmap result = withMargin(source, pixels);
  // Scaling down and up again does the blurring. Only the pixels are taken over, so `result` keeps
  // the margin and offset that withMargin gave it.
  result.pixels =
      resized(resized(result, result.width / pixels, result.height / pixels), result.width, result.height).pixels;
  return result;
}

}  // namespace

Pixel toPixel(Color color) {
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  // Rounds to the nearest: full red at alpha 0.5 gives 127.5 + 0.5 = 128, for the red and the
  // alpha byte alike.
  const auto byte = [&](float value) { return static_cast<Pixel>(std::clamp(value, 0.0f, 1.0f) * alpha * 255 + 0.5f); };
  return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

// Takes over the surface and frees it even if the conversion fails. A null surface or a failed
// conversion gives an empty bitmap.
Bitmap takeSurface(SDL_Surface* surface, bool premultiplied) {
  if (!surface) return {};
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  if (!argb) return {};

  Bitmap result(argb->w, argb->h);
  for (int y = 0; y < result.height; ++y) {
    // `pitch` is in bytes and may include padding, so the rows can't be found by the width.
    const auto* row = static_cast<const Pixel*>(argb->pixels) + y * argb->pitch / sizeof(Pixel);
    for (int x = 0; x < result.width; ++x) {
      // Alpha is masked out before the scaling and put back as it was, since it must not be
      // multiplied by itself.
      result.at(x, y) = premultiplied ? row[x] : (row[x] & kAlpha) | scaled(row[x] & ~kAlpha, (row[x] >> 24) + 1);
    }
  }
  SDL_FreeSurface(argb);
  return result;
}

Bitmap takeSurface(SDL_Surface* surface, int width, int height, int margin) {
  // Pixels in RGBA32 order are read straight into the result below; any other format goes through
  // a conversion first. The surface is freed on either path.
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    return withMargin(cropped(takeSurface(surface), 0, 0, width, height), margin);
  }
  Bitmap result(width + 2 * margin, height + 2 * margin);
  result.margin = margin;
  result.offset = Vec2(-margin);
  // Without a surface the result still has the size asked for, margin included.
  if (!surface) return result;
  for (int y = 0; y < std::min(height, surface->h); ++y) {
    const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) + y * surface->pitch);
    Pixel* into = &result.at(margin, y + margin);
    for (int x = 0; x < std::min(width, surface->w); ++x) {
      // The bytes R, G, B, A, read as one number, have the red and blue of ours swapped.
      const Pixel argb = (row[x] & 0xff00ff00) | (row[x] & 0xff) << 16 | (row[x] >> 16 & 0xff);
      into[x] = (argb & kAlpha) | scaled(argb & ~kAlpha, (argb >> 24) + 1);
    }
  }
  SDL_FreeSurface(surface);
  return result;
}

Bitmap resized(const Bitmap& source, int width, int height) {
  if (source.pixels.empty()) return {width, height};
  return resizedAndTurned(resizedAndTurned(source, width), height);
}

// The window may reach past the source on any side, and only the part they share is copied.
// withMargin depends on this when it passes negative corners.
Bitmap cropped(const Bitmap& source, int left, int top, int width, int height) {
  Bitmap result(width, height);
  result.offset = source.offset + Vec2(left, top);
  for (int y = std::max(0, top); y < std::min(source.height, top + height); ++y) {
    for (int x = std::max(0, left); x < std::min(source.width, left + width); ++x) {
      result.at(x - left, y - top) = source.at(x, y);
    }
  }
  return result;
}

Bitmap trimmed(const Bitmap& source) {
  // The corners start the wrong way round, so the first visible pixel sets both. If `last` is
  // still -1 at the end, nothing was visible.
  glm::ivec2 first{source.width, source.height}, last{-1};
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      if (!(source.at(x, y) & kAlpha)) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  return last.x < 0 ? Bitmap() : cropped(source, first.x, first.y, last.x - first.x + 1, last.y - first.y + 1);
}

// The margin is left out of the test, and a bitmap that is nothing but margin is not solid.
bool isSolid(const Bitmap& bitmap) {
  for (int y = bitmap.margin; y < bitmap.height - bitmap.margin; ++y) {
    for (int x = bitmap.margin; x < bitmap.width - bitmap.margin; ++x) {
      if (bitmap.at(x, y) >> 24 != 0xff) return false;
    }
  }
  return bitmap.width > 2 * bitmap.margin && bitmap.height > 2 * bitmap.margin;
}

// Lists the stretches of ink row by row. rowStarts_ gets one entry more than there are rows, so
// the runs of row y go from rowStarts_[y] up to rowStarts_[y + 1], even for the last. Columns are
// stored in 16 bits, so a wider bitmap gets no runs.
InkRuns::InkRuns(const Bitmap& bitmap) {
  if (bitmap.width > UINT16_MAX) return;
  rowStarts_.reserve(bitmap.height + 1);
  for (int y = 0; y < bitmap.height; ++y) {
    rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
    const Pixel* const row = &bitmap.pixels[y * bitmap.width];
    for (int x = 0; x < bitmap.width;) {
      if (!row[x]) {
        ++x;
        continue;
      }
      int end = x + 1;
      // A run goes on over clear pixels until kShortestGap of them follow each other. `end` stays
      // just past the last pixel with ink, so the clear ones behind it are not part of the run.
      for (int clear = 0; end + clear < bitmap.width && clear < kShortestGap;) {
        if (row[end + clear]) {
          end += clear + 1;
          clear = 0;
        } else {
          ++clear;
        }
      }
      runs_.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(end)});
      x = end;
    }
  }
  rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

Bitmap keptWhereItShows(Bitmap source) {
  // Less than this share of the pixels is not worth the copy.
  constexpr float kWorthSaving = 0.2f;
  const auto inkIn = [](const Bitmap& bitmap, int y) {
    const Pixel* row = &bitmap.pixels[y * bitmap.width];
    int first = 0, end = bitmap.width;
    while (first < end && !row[first]) ++first;
    while (end > first && !row[end - 1]) --end;
    return std::array{static_cast<std::uint16_t>(first), static_cast<std::uint16_t>(end)};
  };
  glm::ivec2 first{source.width, source.height}, last{-1};
  for (int y = 0; y < source.height; ++y) {
    const auto [from, end] = inkIn(source, y);
    if (from == end) continue;
    first = glm::min(first, {from, y});
    last = glm::max(last, {end - 1, y});
  }
  // The clear ring, and room for the two pixels that are mixed across and down.
  first = glm::max(first - 1, 0);
  last = glm::min(last + 1, glm::ivec2(source.width, source.height) - 1);
  if (last.x < first.x) first = last = {0, 0};
  const glm::ivec2 kept = glm::max(last - first + 1, 2);

  Bitmap result;
  // A source of 100 by 100 is cut down if about 8000 pixels or fewer would be kept; otherwise it
  // is moved on whole, without a copy.
  if (kept.x * kept.y > (1 - kWorthSaving) * source.width * source.height) {
    result = std::move(source);
    result.solid = isSolid(result);
  } else {
    result = Bitmap(kept.x, kept.y);
    for (int y = 0; y < kept.y; ++y) {
      for (int x = 0; x < kept.x; ++x) {
        const glm::ivec2 at = first + glm::ivec2(x, y);
        if (at.x < source.width && at.y < source.height) result.at(x, y) = source.at(at.x, at.y);
      }
    }
    result.margin = source.margin;
    result.offset = source.offset;
    result.keptAt = first;
    result.whole = {source.width, source.height};
  }
  result.inkInRows = InkRuns(result);
  return result;
}

Bitmap wholeOf(const Bitmap& source) {
  // A zero `whole` marks a bitmap that was not cut down.
  if (source.whole.x == 0) return source;
  Bitmap result(source.whole.x, source.whole.y);
  for (int y = 0; y < source.height; ++y) {
    std::copy_n(&source.pixels[y * source.width], source.width, &result.at(source.keptAt.x, source.keptAt.y + y));
  }
  result.margin = source.margin;
  result.offset = source.offset;
  return result;
}

Bitmap withMargin(const Bitmap& source, int margin) {
  Bitmap result = cropped(source, -margin, -margin, source.width + 2 * margin, source.height + 2 * margin);
  // cropped doesn't carry the margin over, so the old one is added to the new here.
  result.margin = source.margin + margin;
  return result;
}

Bitmap silhouette(const Bitmap& source, float radius) {
  // The discs below reach up to 1 pixel of depth and half a pixel of soft rim beyond `radius`, so
  // a radius of 3 needs a reach of 5.
  const int reach = radius > 0 ? static_cast<int>(radius) + 2 : 0;
  Bitmap result = withMargin(source, reach);
  for (Pixel& pixel : result.pixels) pixel = white(pixel >> 24);
  // The size is unchanged here, so what the source knows about its kept part and its ink still
  // holds.
  if (reach == 0) {
    result.keptAt = source.keptAt;
    result.whole = source.whole;
    result.inkInRows = source.inkInRows;
    return result;
  }

  const auto cover = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < source.width && y < source.height ? (source.at(x, y) >> 24) / 255.0f : 0;
  };
  // A disc on each pixel just inside the edge, larger by that pixel's distance from it.
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      const float own = cover(x, y);
      if (own < 0.5f) continue;
      const Vec2 fall{own - std::min(cover(x - 1, y), cover(x + 1, y)),
                      own - std::min(cover(x, y - 1), cover(x, y + 1))};
      // The difference is the least cover among the four neighbours. If even that is half or more,
      // the pixel lies inside and needs no disc.
      if (own - std::max(fall.x, fall.y) >= 0.5f) continue;
      // Estimates how far off the edge is, taking it to run where the cover is 0.5: a cover of 0.9
      // that falls by 0.8 to one side gives 0.4 / 0.8 = 0.5 pixels.
      const float depth = (own - 0.5f) / glm::length(glm::max(fall, 0.0f));
      for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
          Pixel& pixel = result.at(x + reach + dx, y + reach + dy);
          if (pixel >= kAlpha) continue;
          const float inside = std::clamp(radius + depth + 0.5f - glm::length(Vec2(dx, dy)), 0.0f, 1.0f);
          // Discs overlap, so the strongest cover counts; a sum would thicken the soft rim.
          pixel = std::max(pixel, white(static_cast<std::uint32_t>(inside * 255)));
        }
      }
    }
  }
  return result;
}

Bitmap outlined(const Bitmap& source, float radius, Color color) {
  // An enlarged pictograph has steps along its edge, which the outline would follow as lumps.
  const int blur = std::max(source.width, source.height) / kOutlineDetail;
  // A longer side of 400 gives a blur of 5; below 160 it is 0 or 1, and the source is used as it
  // is.
  Bitmap result = silhouette(blur > 1 ? blurred(source, blur) : source, radius);
  // The sharp source is padded by as much as blur and silhouette have added, so that both bitmaps
  // have one size and can be combined index by index.
  const Bitmap front = withMargin(source, result.margin - source.margin);
  const Pixel edge = toPixel(color);
  for (std::size_t i = 0; i < result.pixels.size(); ++i) {
    result.pixels[i] = over(front.pixels[i], scaled(edge, (result.pixels[i] >> 24) + 1));
  }
  return result;
}

}  // namespace lark
