#include <SDL.h>

#include <vector>

#include "platform/render/patch.h"

namespace lark {
namespace {

SDL_BlendMode premultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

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

Uint8 toByte(float channel) { return static_cast<Uint8>(channel * 255 + 0.5f); }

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
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      const Vec2 at = patch.corners[corner], from = patch.source[corner] / patch.bitmap->size();
      batch.push_back({{at.x, at.y}, color, {from.x, from.y}});
    }
    if (i + 1 < patches.size() && sharesBatch(patch, patches[i + 1])) continue;

    if (SDL_Texture* texture = textureOf(*patch.bitmap, device)) {
      const glm::ivec2 corner(patch.clip.min), size(patch.clip.size());
      const SDL_Rect clip{corner.x, corner.y, size.x, size.y};
      SDL_RenderSetClipRect(device, &clip);
      SDL_RenderGeometry(device, texture, batch.data(), static_cast<int>(batch.size()), nullptr, 0);
    }
    batch.clear();
  }
  SDL_RenderSetClipRect(device, nullptr);
}

}  // namespace lark
