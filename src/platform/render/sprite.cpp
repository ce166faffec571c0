/*
 * Turns a sprite's fields into one picture or a tiled area for the painter, and queues the trees
 * whose pictures the renderer is to get ready.
 */
#include "platform/render/sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/render/painter.h"
#include "platform/scene/schema.h"
#include "platform/system/clock.h"

namespace lark {

void Sprite::describe(Schema& s) {
  Graphic::describe(s);
  FIELDS(s, picture, width, height, pivot, additive, outline, tile, scroll);
}

void Sprite::draw(Painter& painter) const {
  if (!picture) return;
  const Vec2 shape = painter.pictureSize(picture.name);
  Vec2 size{width, height};
  // A width of 4 with a 200 x 100 picture gives a height of 4 * 100 / 200 = 2.
  if (size.y == 0) size.y = size.x == 0 ? 1 : size.x * shape.y / shape.x;
  if (size.x == 0) size.x = size.y * shape.x / shape.y;

  Vec2 corner = -size * pivot;
  const Brush brush{.additive = additive, .outline = outline / std::max(size.x, size.y)};
  if (tile == Tiling::none) return painter.picture(picture.name, {corner, corner + size}, brush);

  // Sliding by a whole tile changes nothing, so the remainder is enough and the corner stays near
  // the object.
  for (const int axis : {0, 1}) corner[axis] += std::fmod(scroll[axis] * gameClock().now(), size[axis]);
  painter.tiled(picture.name, {corner, corner + size}, tile != Tiling::y, tile != Tiling::x, brush);
}

void warmPictures(ObjectRef tree, float z, Needed when) {
  // With no renderer, nobody empties the list.
  auto& waiting = WarmUps::current().waiting;
  // Asking again replaces the earlier request, with its new z and urgency.
  std::erase_if(waiting, [&](const auto& each) { return !each.tree || each.tree == tree; });
  waiting.push_back({tree, z, when});
}

}  // namespace lark
