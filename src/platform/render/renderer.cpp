/*
 * Paints the running scene into a list of patches, then draws that list on the window's SDL
 * renderer or into a bitmap in memory. Both ways go through `paintScene`, which lets finished
 * bitmaps into the cache, gives warming a slice of the frame and paints once or twice. Its
 * `endFrame` comes first, not last, because bitmaps stay valid only until then and the caller
 * draws the patches after it returns.
 */
#include "platform/render/renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "platform/render/draw_list.h"
#include "platform/render/patch.h"
#include "platform/render/picture_cache.h"
#include "platform/render/sprite.h"
#include "platform/render/warmer.h"

namespace lark {
namespace {

// No picture in play is so many times the screen's longer side, and none is made larger.
constexpr float kLargestWarmed = 2;
// Of each frame, for finding what to get ready.
constexpr std::chrono::milliseconds kWarmingInAFrame{3};

Pixel background() {
  const Ref<Camera>& camera = Cameras::current().world;
  return 0xff000000 | toPixel(camera ? camera->background : kInk);
}

}  // namespace

struct Renderer::Parts {
  void warmUp(Vec2 size) {
    const auto started = std::chrono::steady_clock::now();
    // The earliest batch of all is behind the others.
    for (const auto& [tree, z, when] : std::exchange(WarmUps::current().waiting, {})) {
      // `endFrame` has counted up before this, so `frame()` is at least 1 and batch 0 stays below
      // it.
      warmer.add(tree, z, when == Needed::later ? 0 : pictures.frame());
    }
    if (warmer.isIdle()) return;
    pictures.warming = painter.warming = true;
    pictures.largestWarmed = kLargestWarmed * std::max(size.x, size.y);
    warmer.work(size, started + kWarmingInAFrame);
    pictures.warming = painter.warming = false;
  }

  void paintScene(Vec2 size) {
    pictures.endFrame();
    // Set before warming, since the length is part of a bitmap's key and must come out the same
    // when the frame asks. At 1280 x 720 the bound is 2560, and the largest step within it is 8 *
    // 2^8 = 2048.
    pictures.longest = PictureCache::bucketWithin(kLargestWarmed * std::max(size.x, size.y));
    warmUp(size);
    // What the frame lacks is made on every core at once, and then it is painted again.
    pictures.gathering = true;
    paintOnce(size);
    // Off for the second pass, so that a picture which only then turns up is made on the spot, not
    // left clear.
    pictures.gathering = false;
    if (pictures.waitForMissing()) paintOnce(size);
  }

  void paintOnce(Vec2 size) {
    patches.clear();
    DrawList list(painter, size);
    list.addScene();
    list.paint();
  }

  void show(const Bitmap& frame) {
    if (frame.size() != shownSize) {
      shown.reset(
          SDL_CreateTexture(window, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, frame.width, frame.height),
          SDL_DestroyTexture);
      shownSize = frame.size();
    }
    SDL_UpdateTexture(shown.get(), nullptr, frame.pixels.data(), frame.width * sizeof(Pixel));
    SDL_RenderCopy(window, shown.get(), nullptr, nullptr);
  }

  SDL_Renderer* window = nullptr;
  PictureCache pictures;
  std::vector<Patch> patches;
  // Takes the two members above, as the warmer takes this one, so they have to be declared in this
  // order.
  Painter painter{pictures, patches};
  Warmer warmer{painter, pictures};
  // For a window without a GPU.
  Bitmap frame;
  std::shared_ptr<SDL_Texture> shown;
  Vec2 shownSize{0};
};

Renderer::Renderer(bool resizesInBackground) : parts_(std::make_unique<Parts>()) {
  parts_->pictures.resizesInBackground = resizesInBackground;
}
Renderer::Renderer(SDL_Renderer* window) : Renderer(true) { parts_->window = window; }
Renderer::~Renderer() = default;

void Renderer::draw() {
  SDL_Renderer* window = parts_->window;
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(window, &width, &height) != 0 || width <= 0 || height <= 0) return;
  if (!canDrawPatches(window)) return parts_->show(frame(width, height));

  parts_->paintScene({width, height});
  const Pixel clear = background();
  // A pixel holds alpha, red, green and blue from the top byte down: 0xff102030 gives 0x10, 0x20
  // and 0x30.
  SDL_SetRenderDrawColor(window, clear >> 16 & 0xff, clear >> 8 & 0xff, clear & 0xff, 0xff);
  SDL_RenderClear(window);
  drawOnDevice(parts_->patches, window);
}

Bitmap Renderer::picture(int width, int height) {
  Bitmap frame(width, height, background());
  parts_->paintScene(frame.size());
  drawInMemory(parts_->patches, frame);
  return frame;
}

const Bitmap& Renderer::frame(int width, int height) {
  Bitmap& frame = parts_->frame;
  if (frame.width != width || frame.height != height) frame = Bitmap(width, height);
  std::ranges::fill(frame.pixels, background());
  parts_->paintScene(frame.size());
  drawInMemory(parts_->patches, frame);
  return frame;
}

void Renderer::savePicture(const std::string& pngFile, int width, int height) {
  savePng(picture(width, height), pngFile);
}

void Renderer::onRasterise(std::function<void(std::string_view name)> listener) {
  parts_->pictures.onRasterise = std::move(listener);
}

// A bitmap that is finished still counts until a later frame takes it into the cache, so this
// turns false only if frames go on being painted.
bool Renderer::isGettingReady() const { return !parts_->warmer.isIdle() || parts_->pictures.inTheMaking() > 0; }

void savePng(Bitmap frame, const std::string& pngFile) {
  const int width = frame.width, height = frame.height;
  // The surface borrows the pixels, so `frame` must outlive it, and freeing it leaves them alone.
  // The format ignores the top byte, which drops the alpha.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels.data(), width, height, 32,
                                                            width * sizeof(Pixel), SDL_PIXELFORMAT_RGB888);
  const bool saved = surface && IMG_SavePNG(surface, pngFile.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!saved) throw std::runtime_error("can't write " + pngFile + ": " + SDL_GetError());
}

}  // namespace lark
