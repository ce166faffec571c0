#include "platform/render/warmer.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/animation/clip_player.h"
#include "platform/assets/templates.h"
#include "platform/render/canvas.h"
#include "platform/render/draw_list.h"
#include "platform/render/picture_cache.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect.h"

namespace lark {
namespace {

// Each picture that the tree's clips put in a graphic's place, by the graphic's field.
using Switched = std::map<PictureName*, std::vector<std::string>>;

Switched switchedPictures(Object& tree) {
  Switched switched;
  tree.forTree([&](const Object& part) {
    for (const auto& component : part.components()) {
      if (!component->type().is(kTypeKey<ClipPlayer>)) continue;
      for (auto& [field, picture] : static_cast<const ClipPlayer&>(*component).switchedPictures()) {
        std::vector<std::string>& pictures = switched[field];
        if (std::ranges::count(pictures, picture) == 0) pictures.push_back(picture);
      }
    }
  });
  return switched;
}

bool hasWidgets(Object& tree) {
  bool found = false;
  tree.forTree([&](const Object& part) { found = found || part.find<Rect>(); });
  return found;
}

}  // namespace

// Behind those of its own batch, which come in the order in which they are needed.
std::deque<Warmer::Waiting>::iterator Warmer::placeFor(std::uint64_t batch) {
  return std::ranges::find_if(waiting_, [&](const Waiting& each) { return each.batch < batch; });
}

void Warmer::add(ObjectRef tree, float z, std::uint64_t batch) { waiting_.insert(placeFor(batch), {tree, z, batch}); }

void Warmer::work(Vec2 screenSize, std::chrono::steady_clock::time_point until) {
  screenSize_ = screenSize;
  while (!waiting_.empty() && std::chrono::steady_clock::now() < until) {
    const Waiting next = waiting_.front();
    waiting_.pop_front();
    if (!next.tree || !seen_.insert(next.tree.get()).second) continue;
    pictures_.warmBatch = next.batch;
    paint(*next.tree, next.z);
    // Breadth first: what a tree shows itself comes before what it brings on.
    std::vector<Waiting> brought;
    next.tree->forTree([&](Object& part) {
      for (const auto& component : part.components()) {
        component->type().schema.visitRefs(component.get(), [&](AnyRef& ref) {
          Object* held = Templates::current().templateHolding(ref.entity());
          if (held && !seen_.contains(held)) brought.push_back({held, next.z, next.batch});
        });
      }
    });
    waiting_.insert(placeFor(next.batch), brought.begin(), brought.end());
  }
  if (waiting_.empty()) seen_.clear();
}

void Warmer::paint(Object& tree, float z) {
  const Switched switched = switchedPictures(tree);
  // A template of widgets is spawned on the canvas.
  const Object* parent = tree.parent() ? tree.parent() : hasWidgets(tree) ? canvas() : nullptr;
  const int oversized = pictures_.oversized;
  paint(tree, z, parent, switched);
  // Pictures too large for the world belong to a template that is spawned on the canvas too.
  if (!parent && pictures_.oversized > oversized) paint(tree, z, canvas(), switched);
}

// Once as it stands, then once for each of the pictures that its clips switch to, all put back after.
void Warmer::paint(Object& tree, float z, const Object* parent, const Switched& switched) {
  std::map<PictureName*, std::string> resting;
  for (const auto& [field, pictures] : switched) resting.emplace(field, field->name);
  for (std::size_t round = 0;; ++round) {
    DrawList list(painter_, screenSize_);
    list.addWhole(tree, z, parent);
    list.paint();
    bool more = false;
    for (const auto& [field, pictures] : switched) {
      if (round >= pictures.size()) continue;
      field->name = pictures[round];
      more = true;
    }
    if (!more) break;
  }
  for (const auto& [field, name] : resting) field->name = name;
}

const Object* Warmer::canvas() {
  if (!canvas_) {
    for (Object* root : Scene::current().roots()) {
      root->forTree([&](Object& each) {
        if (!canvas_ && each.find<Canvas>()) canvas_ = &each;
      });
    }
  }
  return canvas_.get();
}

}  // namespace lark
