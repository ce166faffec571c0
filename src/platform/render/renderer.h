#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/bitmap.h"

struct SDL_Renderer;

namespace lark {

// Draws the running engine's scene. It keeps the pictures that it has rasterised, so keep one for as long as frames
// are drawn. Without one, nothing is ever rasterised.
class Renderer {
 public:
  // Takes pictures only; needs no display. Like a window's, it can resize pictures in the background.
  explicit Renderer(bool resizesInBackground = false);
  // Draws to a window as well. `window` must outlive it.
  explicit Renderer(SDL_Renderer* window);
  ~Renderer();

  // One frame, at the window's size. The caller presents it.
  void draw();

  // The canvas is laid out for `screen()`, so a picture should have the same shape.
  Bitmap picture(int width, int height);
  // The same, drawn into a bitmap that it keeps from frame to frame, as a window without a GPU does.
  const Bitmap& frame(int width, int height);
  // Throws a std::runtime_error if the file can't be written.
  void savePicture(const std::string& pngFile, int width = 1280, int height = 720);

  // For measuring: told of each picture that a frame had to wait for while it was rasterised.
  void onRasterise(std::function<void(std::string_view name)> listener);
  // For measuring: whether pictures are still being got ready away from the frames.
  bool isGettingReady() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

// Without its alpha. Throws a std::runtime_error if the file can't be written.
void savePng(Bitmap frame, const std::string& pngFile);

}  // namespace lark
