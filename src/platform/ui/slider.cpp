/*
 * Shows a value's share of its range on an image.
 */
#include "platform/ui/slider.h"

#include <algorithm>

#include "platform/scene/schema.h"
#include "platform/ui/image.h"

namespace lark {

// An empty or reversed range gives 0, which also avoids dividing by zero.
float Slider::fraction() const { return max > min ? std::clamp((value - min) / (max - min), 0.0f, 1.0f) : 0; }

void Slider::describe(Schema& s) { FIELDS(s, min, max, value, fill); }

void Slider::show() {
  if (fill) fill->setFillAmount(fraction());
}

}  // namespace lark
