/*
 * Draws templates side by side into one PNG, each in a cell with its path as the title. runSheet
 * gathers the paths, has portrait make a bitmap for each, and copies those into a grid. A portrait
 * launches an engine of its own on the studio scene, so nothing that one model does there is left
 * for the next. The model is copied from its template with the game's scripts off, runs for a few
 * frames, and is framed by the camera just before the picture is taken.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "app/components.h"
#include "platform/assets/asset_library.h"
#include "platform/assets/templates.h"
#include "platform/physics/body.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"
#include "platform/scene/component_registry.h"
#include "platform/system/screen.h"
#include "platform/ui/label.h"
#include "platform/ui/rect.h"
#include "playtest/commands.h"

namespace lark {
namespace {

constexpr int kCellWidth = 480, kCellHeight = 270, kGap = 4;
constexpr int kMostColumns = 4;
// Long enough for particles to show, and short enough for a burst to be there still.
constexpr int kFramesToSettle = 12;
constexpr float kPlayPlaneZ = -7;
// Room for the title, and for pictures that are longer one way than the size that they were given.
constexpr float kMargin = 1.4f;

std::vector<std::string> templatesUnder(const std::vector<std::string>& prefixes, const AssetLibrary& assets) {
  std::vector<std::string> paths;
  for (const std::string& prefix : prefixes) {
    const std::size_t before = paths.size();
    std::ranges::copy_if(assets.paths(prefix), std::back_inserter(paths), isTemplatePath);
    // Checked for each prefix, so that a mistyped one shows even when others match. A template
    // that matches two prefixes is drawn twice.
    if (paths.size() == before) throw UsageError(fmt::format("no template starts with '{}'", prefix));
  }
  return paths;
}

// Leaves running only what shows it and animates it.
void holdStill(Object& model) {
  ComponentRegistry platform;
  addPlatformComponents(platform);
  model.forTree([&](Object& part) {
    for (const auto& component : part.components()) {
      const ComponentType& type = component->type();
      if (!platform.find(std::string_view(type.name)) || type.is(kTypeKey<Body>)) component->setEnabled(false);
    }
  });
}

// One Rect anywhere in the tree is enough.
bool isWidget(Object& model) {
  bool found = false;
  model.forTree([&](Object& part) { found |= part.find<Rect>() != nullptr; });
  return found;
}

// Fills the view with the model's sprites and tells how high that view is. Scenery keeps the game's own view.
std::optional<float> closeIn(Object& model) {
  Vec2 low{INFINITY}, high{-INFINITY};
  bool isScenery = false;
  model.forTree([&](Object& part) {
    const Sprite* sprite = part.find<Sprite>();
    if (!sprite || !sprite->picture || !part.isActive()) return;
    // Tiled, or more than 1 away from the play plane in depth.
    isScenery |= sprite->tile != Sprite::Tiling::none || std::abs(part.position().z - kPlayPlaneZ) > 1;
    // A missing side borrows the other: 3 by 0 counts as 3 by 3, and 0 by 0 as 1 by 1.
    const float given = std::max(sprite->width, sprite->height);
    const float side = given > 0 ? given : 1;
    const Vec2 size{sprite->width > 0 ? sprite->width : side, sprite->height > 0 ? sprite->height : side};
    // All four corners go through the placement, so that a turned or scaled sprite is measured as
    // it is shown.
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}}) {
      const Vec2 point(part.placement().point({(corner - sprite->pivot) * size, 0}));
      low = {std::min(low.x, point.x), std::min(low.y, point.y)};
      high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
  });
  // With no sprite to measure, the bounds are still the infinities from above, and the second test
  // catches that.
  if (isScenery || low.y >= high.y) return std::nullopt;

  // The wider need decides. At an aspect of 2, sprites 8 wide and 2 high need a height of 4, and
  // 5.6 with the margin.
  const float height = kMargin * std::max(high.y - low.y, (high.x - low.x) / screen().aspect());
  Camera& camera = mainCamera();
  const float distance = kPlayPlaneZ - camera.object().position().z;
  // Half the height over the distance is the tangent of half the angle: a height of 10 seen from 5
  // away gives 90 degrees. This needs a camera at a lower z than the play plane.
  camera.fieldOfView = 2 * glm::degrees(std::atan(height / 2 / distance));
  camera.object().setPosition({(low + high) / 2.0f, camera.object().position().z});
  return height;
}

Bitmap portrait(const std::string& path, const std::shared_ptr<const AssetLibrary>& assets) {
  // The game's scripts miss the game in the studio; their faults mean nothing here.
  Engine engine({.assets = assets,
                 .components = &gameComponents(),
                 .scene = "Scene/studio",
                 .listener = [](EventKind, std::string_view) {}});
  engine.launch();
  Label& title = findObject("title")->get<Label>();

  Object& source = loadTemplate(path);
  // Done to the template before it is copied, so that the copy starts with those parts off.
  holdStill(source);
  const bool onCanvas = isWidget(source);
  // A widget needs a canvas above it, so it hangs from the easel and keeps its own place there.
  const ObjectRef model = instantiate(source, onCanvas ? findObject("easel") : ObjectRef());
  model->show();
  if (!onCanvas) model->setPosition({0, 0, kPlayPlaneZ});
  for (int frame = 0; frame < kFramesToSettle; ++frame) engine.frame(1.0f / 60);

  // The model may have removed itself during those frames, so the reference is tested again.
  const std::optional<float> height = model && !onCanvas ? closeIn(*model) : std::nullopt;
  title.text = height ? fmt::format("{}  ({:.1f})", path, *height) : path;
  return Renderer().picture(kCellWidth, kCellHeight);
}

}  // namespace

ExitCode runSheet(const Request& request, Report& report) {
  if (request.outFile.empty()) throw UsageError("sheet needs --out FILE");
  const std::shared_ptr<const AssetLibrary> assets = sharedAssets(request.game.assetsFolder);
  const std::vector<std::string> paths = templatesUnder(request.operands, *assets);

  const int count = static_cast<int>(paths.size());
  // Rows round up: 9 templates make 4 columns and 3 rows, while 2 make 2 columns and 1 row.
  const int columns = std::min(count, kMostColumns), rows = (count + columns - 1) / columns;
  Bitmap sheet(columns * (kCellWidth + kGap) + kGap, rows * (kCellHeight + kGap) + kGap, toPixel(kInk));
  for (int i = 0; i < count; ++i) {
    Bitmap cell = portrait(paths[i], assets);
    // The sixth cell, i = 5, is in column 1 and row 1, at left 488 and top 278.
    const int left = kGap + i % columns * (kCellWidth + kGap), top = kGap + i / columns * (kCellHeight + kGap);
    // Row by row, since a row of the sheet is longer than one of the cell.
    for (int y = 0; y < kCellHeight; ++y) std::copy_n(&cell.at(0, y), kCellWidth, &sheet.at(left, top + y));
  }
  savePng(std::move(sheet), request.outFile);
  report.add("templates", count);
  return ExitCode::Done;
}

}  // namespace lark
