#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lark {

class Data;
class Object;

// Which layers meet. Layers go by number here; 0 is that of objects without one, and meets all.
class LayerTable {
 public:
  using Pair = std::pair<std::uint32_t, std::uint32_t>;

  // A map from each layer's name to those it meets. Naming a pair on either side is enough. Throws an AssetError.
  explicit LayerTable(const Data& table);

  std::size_t size() const { return names_.size() + 1; }
  // An object without a layer is on its parent's.
  std::uint32_t layerOf(const Object& object) const;
  // Each once, the lower number first.
  const std::vector<Pair>& pairs() const { return pairs_; }

 private:
  std::uint32_t numberOf(const std::string& name) const;

  std::vector<std::string> names_;
  std::vector<Pair> pairs_;
};

}  // namespace lark
