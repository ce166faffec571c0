#include "platform/scene/ref.h"

#include <deque>
#include <vector>

#include "platform/system/log.h"

namespace lark {
namespace {

// Cells are reused but never freed, so a handle may safely outlive even the game it came from.
struct GenerationCells {
  std::deque<std::uint32_t> all;
  std::vector<std::uint32_t*> free;
};

GenerationCells& cells() {
  static auto* const cells = new GenerationCells;
  return *cells;
}

}  // namespace

Entity::Entity() {
  if (cells().free.empty()) cells().free.push_back(&cells().all.emplace_back());
  generation_ = cells().free.back();
  cells().free.pop_back();
}

Entity::~Entity() {
  ++*generation_;
  cells().free.push_back(generation_);
}

void AnyRef::faultEmpty() const { fault(cell_ ? "used a handle to something destroyed" : "used an empty handle"); }

}  // namespace lark
