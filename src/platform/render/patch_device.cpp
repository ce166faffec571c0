/*
 * Draws patches through SDL as textured triangles. drawOnDevice gathers the vertices of
 * neighbouring patches that share a bitmap and a clip, then draws them in one call, with a texture
 * that textureOf makes on first use. Bitmaps with a whole size set go through addClipped, which
 * cuts the triangles to the kept part; others go in uncut. canDrawPatches tells whether the
 * renderer accepts the blending that the textures need.
 */
#include <SDL.h>

#include <array>
#include <vector>

#include "platform/render/patch.h"

namespace lark {
namespace {

// The result is source + target * (1 - source alpha). A source of 0.5 over 0.25 gives 0.5 at an
// alpha of 1, and 0.75 at an alpha of 0.
SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// The bitmap holds the texture, and its pixels are copied only when that is made: changed pixels
// need `texture` reset to show. A failure stores nothing, so the next call tries again.
SDL_Texture* textureOf(Bitmap& bitmap, SDL_Renderer* device) {
  if (bitmap.texture) return bitmap.texture.get();
  SDL_Texture* texture =
      SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
  SDL_SetTextureBlendMode(texture, premultipliedBlend());
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  bitmap.texture.reset(texture, SDL_DestroyTexture);
  return texture;
}

// Rounds to the nearest, so 0.5 gives 128. Channels must lie from 0 to 1, or the result may not
// fit a byte.
Uint8 toByte(float channel) { return static_cast<Uint8>(channel * 255 + 0.5f); }

// The part of the patch's triangle that lies over what its bitmap keeps, as a fan of triangles: a texture holds only
// that, and what lies outside it is clear. Within a triangle the screen follows the source in a straight line, so
// the cut points are exact.
void addClipped(const Patch& patch, std::array<int, 3> triangle, SDL_Color color, std::vector<SDL_Vertex>& batch) {
  const Bitmap& bitmap = *patch.bitmap;
  struct Point {
    Vec2 at, from;
  };
  std::vector<Point> polygon;
  for (const int corner : triangle) polygon.push_back({patch.corners[corner], patch.source[corner]});
  const Vec2 low(bitmap.keptAt), high = low + bitmap.size();
  for (int axis = 0; axis < 2; ++axis) {
    // One pass for each side of the kept box, each cutting what the last one left.
    for (const float sign : {1.0f, -1.0f}) {
      // Inside where this is at least 0.
      const auto inside = [&](const Point& point) {
        return sign > 0 ? point.from[axis] - low[axis] : high[axis] - point.from[axis];
      };
      std::vector<Point> kept;
      for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point& a = polygon[i];
        const Point& b = polygon[(i + 1) % polygon.size()];
        const float sideA = inside(a), sideB = inside(b);
        if (sideA >= 0) kept.push_back(a);
        if ((sideA >= 0) != (sideB >= 0)) {
          // The signs differ here, so this never divides by 0. Sides of 3 and -1 put the cut at
          // 0.75 of the way to b.
          const float share = sideA / (sideA - sideB);
          kept.push_back({a.at + (b.at - a.at) * share, a.from + (b.from - a.from) * share});
        }
      }
      polygon = std::move(kept);
      if (polygon.size() < 3) return;
    }
  }
  for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
    for (const Point& point : {polygon[0], polygon[i], polygon[i + 1]}) {
      // Texture coordinates run from 0 to 1 over the kept part: with a corner at 10 and a size of
      // 40, a source of 20 becomes 0.25.
      const Vec2 from = (point.from - low) / bitmap.size();
      batch.push_back({{point.at.x, point.at.y}, color, {from.x, from.y}});
    }
  }
}

// Colour may differ, as each vertex carries its own.
bool sharesBatch(const Patch& a, const Patch& b) {
  return a.bitmap == b.bitmap && a.clip.min == b.clip.min && a.clip.max == b.clip.max;
}

}  // namespace

bool canDrawPatches(SDL_Renderer* device) { return SDL_SetRenderDrawBlendMode(device, premultipliedBlend()) == 0; }

void drawOnDevice(std::span<const Patch> patches, SDL_Renderer* device) {
  std::vector<SDL_Vertex> batch;
  for (std::size_t i = 0; i < patches.size(); ++i) {
    const Patch& patch = patches[i];
    const SDL_Color color{toByte(patch.color.r), toByte(patch.color.g), toByte(patch.color.b), toByte(patch.color.a)};
    if (patch.bitmap->whole.x > 0) {
      addClipped(patch, {0, 1, 2}, color, batch);
      addClipped(patch, {0, 2, 3}, color, batch);
    } else {
      for (const int corner : {0, 1, 2, 0, 2, 3}) {
        const Vec2 at = patch.corners[corner], from = patch.source[corner] / patch.bitmap->size();
        batch.push_back({{at.x, at.y}, color, {from.x, from.y}});
      }
    }
    // Only neighbours are joined, which keeps the painting order: bitmaps A, A, B, A take three
    // calls.
    if (i + 1 < patches.size() && sharesBatch(patch, patches[i + 1])) continue;

    if (SDL_Texture* texture = textureOf(*patch.bitmap, device)) {
      const glm::ivec2 corner(patch.clip.min), size(patch.clip.size());
      const SDL_Rect clip{corner.x, corner.y, size.x, size.y};
      SDL_RenderSetClipRect(device, &clip);
      SDL_RenderGeometry(device, texture, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
    }
    // Emptied even when there was no texture, or these vertices would be drawn with the next
    // bitmap.
    batch.clear();
  }
  SDL_RenderSetClipRect(device, nullptr);
}

}  // namespace lark
