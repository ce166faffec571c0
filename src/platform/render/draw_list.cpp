/*
 * Flattens object trees into two lists of items, one for the world and one for canvases, then
 * sorts and paints them. addScene() or addWhole() fills the lists, and paint() comes after. Each
 * item carries the look it inherited, which prepare() copies into the painter's shared state.
 * Whatever asks the painter about pixels or draws with it therefore needs prepare() first.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/render/canvas.h"
#include "platform/render/graphic.h"
#include "platform/scene/scene.h"

namespace lark {
namespace {

// Depths closer than this are the same: rounding must not shuffle the pieces of a figure.
constexpr float kDepthStep = 0.002f;

const Graphic* asGraphic(const Component& component) {
  return component.type().is(kTypeKey<Graphic>) ? static_cast<const Graphic*>(&component) : nullptr;
}

}  // namespace

DrawList::DrawList(Painter& painter, Vec2 screenSize) : painter_(painter), screen_{{0, 0}, screenSize} {
  const Cameras& cameras = Cameras::current();
  ui_ = cameras.ui ? cameras.ui->projection(screenSize)
                   : Projection{.screenSize = screenSize, .zoom = screenSize.y / Camera::kUiHeight};
  // With no world camera the UI projection stands in, so `ui_` has to be set before this.
  world_ = cameras.world ? cameras.world->projection(screenSize) : ui_;
}

void DrawList::addScene() {
  for (const Object* root : Scene::current().roots()) add(*root, {.clip = screen_}, false);
}

void DrawList::addWhole(const Object& tree, float z, const Object* parent) {
  const Area everywhere = screen_.grown(screen_.size());
  if (parent) {
    const bool onCanvas = parent->findUpward<Canvas>() != nullptr;
    return add(tree, {.placement = parent->placement(), .clip = everywhere, .onCanvas = onCanvas}, true);
  }
  // add() applies the tree's own pose on top of this placement, so its local position is taken off
  // beforehand to leave it in the middle.
  const Placement middle{Vec3(Vec2(world_.eye), z) - tree.localPosition()};
  add(tree, {.placement = middle, .clip = everywhere}, true);
}

void DrawList::paint() {
  // Farthest first, then by order. The sort is stable, so pieces that are equal in both stay in
  // tree order, later ones in front.
  std::ranges::stable_sort(worldItems_, {}, [](const Item& item) { return std::pair(-item.depth, item.look.order); });
  std::ranges::stable_sort(canvasItems_, {}, [](const Item& item) { return item.look.order; });
  // A sheet over the whole screen, such as a loading panel, hides the world and the widgets behind it: they would
  // cost a frame's drawing for nothing. What they show is what shows first as it lifts, so their pictures are got
  // ready ahead of all else meanwhile, and not waited for.
  const auto hidesTheScreen = [&](const Item& item) {
    const std::optional<Area> solid = item.graphic->solidArea(painter_);
    if (!solid || item.look.color.a < 1) return false;
    // covers() reads the placement, projection and clip from the painter's state, so the look must
    // be set before it is asked.
    prepare(item.look);
    return painter_.covers(*solid, screen_);
  };
  // The search runs from the front backwards, to find the topmost sheet that hides the screen. A
  // warming painter skips it, because everything is to be got ready then.
  const auto topSheet = painter_.warming
                            ? canvasItems_.rend()
                            : std::ranges::find_if(canvasItems_.rbegin(), canvasItems_.rend(), hidesTheScreen);
  if (topSheet != canvasItems_.rend()) {
    // base() points one past the sheet, so the step back lands on the sheet itself: with the sheet
    // at index 3, items 0 to 2 are hidden and it stays to be painted.
    const auto hidden = std::prev(topSheet.base());
    painter_.getReadyFirst([&] {
      paint(worldItems_.begin(), worldItems_.end());
      paint(canvasItems_.begin(), hidden);
    });
    worldItems_.clear();
    canvasItems_.erase(canvasItems_.begin(), hidden);
  }
  paint(worldItems_.begin(), worldItems_.end());
  paint(canvasItems_.begin(), canvasItems_.end());
}

void DrawList::paint(Items::const_iterator from, Items::const_iterator to) {
  for (const Item& item : std::ranges::subrange(from, to)) {
    prepare(item.look);
    const Graphic& graphic = *item.graphic;
    guarded(graphic.object(), [&] { painter_.warming ? graphic.warm(painter_) : graphic.draw(painter_); });
  }
}

DrawList::Inherited DrawList::combined(Inherited above, const Graphic& graphic) {
  if (graphic.independent) above = {.placement = above.placement, .clip = above.clip, .onCanvas = above.onCanvas};
  above.color = above.color * graphic.color;
  // The stronger flash wins instead of adding up: 0.3 from above and an own 0.8 with a gain of 0.5
  // give 0.4.
  above.flash = std::max(above.flash, graphic.flash * graphic.flashGain);
  above.order += graphic.order;
  return above;
}

void DrawList::add(const Object& object, Inherited above, bool evenIfOff) {
  if (!evenIfOff && !object.isActive()) return;
  const auto hidesAll = [](const auto& component) {
    const Graphic* graphic = component->enabled() ? nullptr : asGraphic(*component);
    return graphic && (graphic->isGroup() || graphic->clipArea());
  };
  // A disabled group or clipping graphic takes the whole object with it, children included. Other
  // disabled graphics are merely passed over below.
  if (!evenIfOff && std::ranges::any_of(object.components(), hidesAll)) return;

  above.placement = above.placement.child(object.drawnPose());
  above.onCanvas = above.onCanvas || object.find<Canvas>();
  for (const auto& component : object.components()) {
    if (const Graphic* graphic = asGraphic(*component)) above.color = above.color * graphic->shade();
  }
  // Items are combined from `above`, so graphics on the same object do not colour one another,
  // while `below` gathers all of them for the children.
  Inherited below = above;
  for (const auto& component : object.components()) {
    const Graphic* graphic = asGraphic(*component);
    if (!graphic || !(evenIfOff || graphic->enabled())) continue;

    // Depths are counted in whole steps: 0.0031 and 0.0049 both round to 2, and `order` then
    // decides between them.
    Item item{graphic, combined(above, *graphic), std::round(above.placement.origin.z / kDepthStep)};
    item.look.color = item.look.color * graphic->tint;
    const bool shows = item.look.color.a > 0 || evenIfOff;
    if (shows && !graphic->isGroup()) (above.onCanvas ? canvasItems_ : worldItems_).push_back(item);

    below = combined(below, *graphic);
    if (const std::optional<Area> area = graphic->clipArea()) {
      // pixelsOf() measures with the painter's state, which may still hold another object's
      // placement. The narrowed clip goes to the children, not to this object's own items.
      prepare(above);
      below.clip = below.clip.within(painter_.pixelsOf(*area));
    }
  }
  for (const Object* child : object.children()) add(*child, below, evenIfOff);
}

void DrawList::prepare(const Inherited& look) {
  painter_.state = {look.onCanvas ? ui_ : world_, look.placement, look.color, look.flash, look.clip};
}

}  // namespace lark
