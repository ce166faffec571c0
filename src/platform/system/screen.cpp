/*
 * Takes a new size only if both sides are positive, so aspect() never divides by zero.
 */
#include "platform/system/screen.h"

namespace lark {

void Screen::setSize(int width, int height) {
  if (width <= 0 || height <= 0) return;
  width_ = width;
  height_ = height;
}

}  // namespace lark
