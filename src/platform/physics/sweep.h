#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/physics/outline.h"

namespace lark {

// Finds the bounds that overlap by sorting them from left to right. Each layer has its own sweep, so a crowd of
// shots that can't hit each other is never compared with itself.
class Sweep {
 public:
  void clear() { entries_.clear(); }
  void add(const Bounds& bounds, std::uint32_t id) {
    // Also keeps out coordinates that are not numbers, which have no order.
    if (bounds.min.x <= bounds.max.x) entries_.push_back({bounds, id});
  }
  void sort() {
    std::ranges::sort(entries_, {}, [](const Entry& entry) { return entry.bounds.min.x; });
  }

  // Calls `visit(id, id)` once for each overlap with `other`, which may be this sweep itself. Both must be sorted.
  template <class Visit>
  void forOverlaps(const Sweep& other, Visit&& visit) const {
    std::span<const Entry> ours = entries_, theirs = other.entries_;
    while (!ours.empty() && !theirs.empty()) {
      if (theirs.front().bounds.min.x < ours.front().bounds.min.x) std::swap(ours, theirs);
      const Entry& leftmost = ours.front();
      ours = ours.subspan(1);
      if (&other == this) theirs = ours;
      for (const Entry& entry : theirs) {
        if (entry.bounds.min.x > leftmost.bounds.max.x) break;
        // One branch for both tests: either alone is a coin toss for the processor.
        if (std::max(entry.bounds.min.y, leftmost.bounds.min.y) <=
            std::min(entry.bounds.max.y, leftmost.bounds.max.y)) {
          visit(leftmost.id, entry.id);
        }
      }
    }
  }

 private:
  struct Entry {
    Bounds bounds;
    std::uint32_t id;
  };

  std::vector<Entry> entries_;
};

}  // namespace lark
