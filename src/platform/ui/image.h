#pragma once

#include "platform/assets/asset_names.h"
#include "platform/render/graphic.h"

namespace lark {

struct Reader;

// The edges of a picture that do not stretch. Written as one number, [sides, top and bottom] or
// [left, bottom, right, top].
struct SliceBorder {
  float left = 0, bottom = 0, right = 0, top = 0;

  bool isEmpty() const { return left + bottom + right + top == 0; }
  void read(const Data& data, Reader& reader);
  Data write() const;
};

// Fills its widget's box with a picture or, without one, with its colour.
class Image : public Graphic {
 public:
  // From the left, from the bottom, or clockwise from the top.
  enum class Fill { horizontal, vertical, radial };

  PictureName picture;
  SliceBorder border;
  // As large as fits the box without being distorted.
  bool keepAspect = false;
  Fill fill = Fill::horizontal;
  // The part of the picture that is stretched over the box, in shares of its size from the bottom left.
  Vec2 cropOrigin{0}, cropSize{1};
  // Cuts off what lies below its object at the edge of the box, and all of it while the image is disabled.
  bool clips = false;

  // How much of it shows, held between 0 and 1.
  float fillAmount() const { return glm::clamp(fillAmount_, 0.0f, 1.0f); }
  void setFillAmount(float amount) { fillAmount_ = glm::clamp(amount, 0.0f, 1.0f); }

  void describe(Schema& s) override;
  void draw(Painter& painter) const override;
  std::optional<Area> clipArea() const override;
  std::optional<Area> solidArea(Painter& painter) const override;

 private:
  float fillAmount_ = 1;
};

}  // namespace lark
