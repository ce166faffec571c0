/*
 * Draws a picture or a plain colour in the widget's box, and works out which area it covers
 * solidly or clips. The fill amount shortens what is drawn, and the painter call depends on
 * whether the fill is radial, the edges are kept or the picture is cropped. solidArea answers only
 * for a whole image, and uses the same fitted box as draw.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/render/painter.h"
#include "platform/scene/schema.h"
#include "platform/ui/rect.h"

namespace lark {
namespace {

Area fitted(const Area& box, Vec2 shape) {
  // The smaller ratio sets the scale: a 200 by 100 picture in a 300 by 300 box has ratios 1.5 and
  // 3, so it becomes 300 by 150.
  const Vec2 room = box.size() / shape;
  return Area::around(box.centre(), shape * std::min(room.x, room.y));
}

std::array<Vec3, 4> cornersOf(const Area& area) {
  return {Vec3{area.min, 0}, Vec3{area.max.x, area.min.y, 0}, Vec3{area.max, 0}, Vec3{area.min.x, area.max.y, 0}};
}

}  // namespace

void SliceBorder::read(const Data& data, Reader& reader) {
  if (data.isList() && data.items().size() == 4) {
    const auto edges = readAs<std::array<float, 4>>(data, reader);
    *this = {edges[0], edges[1], edges[2], edges[3]};
  } else {
    const auto edges = readAs<Vec2>(data, reader);
    *this = {edges.x, edges.y, edges.x, edges.y};
  }
}

Data SliceBorder::write() const { return writeValue(std::array{left, bottom, right, top}); }

void Image::describe(Schema& s) {
  Graphic::describe(s);
  FIELDS(s, picture, border, keepAspect, fill, cropOrigin, cropSize, clips);
  // This reaches the member without going through setFillAmount, so fillAmount() has to clamp as
  // well.
  s.field("fillAmount", fillAmount_);
}

void Image::draw(Painter& painter) const {
  const float amount = fillAmount();
  if (amount == 0) return;
  Area box = areaOf(object());
  if (keepAspect && picture) box = fitted(box, painter.pictureSize(picture.name));
  if (fill == Fill::radial && amount < 1) return painter.radial(picture.name, box, amount);

  const Vec2 share = fill == Fill::vertical ? Vec2{1, amount} : Vec2{amount, 1};
  const Area filled{box.min, box.at(share)};
  if (!border.isEmpty()) {
    // Shortened rather than cut, so that a bar keeps its round end.
    painter.sliced(picture.name, filled, {border.left, border.bottom, border.right, border.top});
  } else if (cropOrigin != Vec2(0) || cropSize != Vec2(1)) {
    // The crop shrinks along with the box, so the picture is cut and not squeezed. With origin
    // 0.5, size 0.5 and a horizontal amount of 0.5, x runs from 0.5 to 0.75.
    painter.quad(picture.name, cornersOf(filled), {.part = {cropOrigin, cropOrigin + cropSize * share}});
  } else {
    painter.picture(picture.name, box, {.part = {Vec2(0), share}});
  }
}

// A plain colour or a picture with no clear pixel, whole.
std::optional<Area> Image::solidArea(Painter& painter) const {
  const bool whole = fillAmount() == 1 && cropOrigin == Vec2(0) && cropSize == Vec2(1) && border.isEmpty();
  if (!whole || (picture && !painter.isSolid(picture.name))) return std::nullopt;
  const Area box = areaOf(object());
  return keepAspect && picture ? fitted(box, painter.pictureSize(picture.name)) : box;
}

std::optional<Area> Image::clipArea() const { return clips ? std::optional(areaOf(object())) : std::nullopt; }

}  // namespace lark
