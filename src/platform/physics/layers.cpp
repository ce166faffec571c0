/*
 * Numbers the layers from 1 by their place in the settings table, and gathers the pairs that meet
 * in a set, which drops duplicates and puts them in order.
 */
#include "platform/physics/layers.h"

#include <algorithm>
#include <set>

#include "platform/assets/data.h"
#include "platform/scene/object.h"

namespace lark {

LayerTable::LayerTable(const Data& table) : names_(table.keys()) {
  std::set<Pair> pairs;
  for (std::uint32_t layer = 0; layer < size(); ++layer) pairs.emplace(0, layer);
  for (const auto& [name, others] : table.entries()) {
    const std::uint32_t layer = numberOf(name.asText());
    for (const Data& otherName : others.items()) {
      const std::uint32_t other = numberOf(otherName.asText());
      if (other == 0) otherName.failUnknown("layer", names_);
      // Layers 3 and 1 become (1, 3) whichever of them names the other.
      pairs.insert(std::minmax(layer, other));
    }
  }
  pairs_.assign(pairs.begin(), pairs.end());
}

std::uint32_t LayerTable::layerOf(const Object& object) const {
  // Only an empty name climbs to the parent; a name that is not in the table ends the climb with
  // 0.
  return object.layer.empty() && object.parent() ? layerOf(*object.parent()) : numberOf(object.layer);
}

std::uint32_t LayerTable::numberOf(const std::string& name) const {
  const auto found = std::ranges::find(names_, name);
  return found == names_.end() ? 0 : static_cast<std::uint32_t>(found - names_.begin()) + 1;
}

}  // namespace lark
