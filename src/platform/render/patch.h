#pragma once

#include <array>
#include <span>

#include "platform/render/area.h"
#include "platform/render/bitmap.h"

struct SDL_Renderer;

namespace lark {

// All that a frame comes down to: a piece of a bitmap on a four-cornered piece of the screen. Everything is in
// pixels from the top left.
struct Patch {
  Bitmap* bitmap;
  std::array<Vec2, 4> corners, source;
  // Multiplied by its alpha, like a Pixel. With an alpha of 0 it adds light.
  Color color;
  Area clip;
};

// SDL's own software renderer neither filters a turned picture nor blends such pixels, so this stands in for it.
void drawInMemory(std::span<const Patch> patches, Bitmap& target);

bool canDrawPatches(SDL_Renderer* device);
void drawOnDevice(std::span<const Patch> patches, SDL_Renderer* device);

}  // namespace lark
