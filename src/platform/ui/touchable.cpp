/*
 * Lists the running touch widgets in drawing order and tells whether a screen point falls on one.
 * The list is built by walking each running canvas's object tree, adding up orders on the way
 * down, and then sorting by the sums. The topmost widget therefore stands last.
 */
#include "platform/ui/touchable.h"

#include <algorithm>

#include "platform/render/canvas.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect.h"

namespace lark {
namespace {

struct Ordered {
  Touchable* widget;
  int order;
};

void collect(const Object& object, int order, std::vector<Ordered>& found) {
  if (!object.isActive()) return;
  for (const auto& component : object.components()) {
    if (!component->type().is(kTypeKey<Graphic>)) continue;
    auto& graphic = static_cast<Graphic&>(*component);
    if (graphic.isGroup() && !graphic.enabled()) return;
    // Orders add up down the tree unless a graphic is independent: under 10, an order of 2 gives
    // 12, or just 2 when independent.
    order = graphic.order + (graphic.independent ? 0 : order);
    if (graphic.isRunning() && graphic.type().is(kTypeKey<Touchable>)) {
      found.push_back({static_cast<Touchable*>(&graphic), order});
    }
  }
  for (const Object* child : object.children()) collect(*child, order, found);
}

}  // namespace

bool Touchable::covers(Vec2 point) const {
  const Placement& placement = object().placement();
  const bool flat = placement.x == Vec3(0) || placement.y == Vec3(0);
  return !flat && areaOf(object()).contains(screenToLocal(object(), point));
}

std::vector<Touchable*> touchablesInDrawOrder() {
  std::vector<Ordered> found;
  Scene::current().forEachRunning<Canvas>([&](const Canvas& canvas) { collect(canvas.object(), 0, found); });
  // Equal orders must keep the walk's sequence, in which parents come before children, so the sort
  // has to be stable.
  std::ranges::stable_sort(found, {}, &Ordered::order);
  std::vector<Touchable*> widgets;
  for (const Ordered& each : found) widgets.push_back(each.widget);
  return widgets;
}

}  // namespace lark
