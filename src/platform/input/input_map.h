#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/controls.h"

namespace lark {

class Data;

// Which controls feed which action, and which actions make an axis.
class InputMap {
 public:
  struct Action {
    // The keys, then the controller's.
    std::vector<Control> controls;
    std::size_t keyCount = 0;
  };
  struct Axis {
    std::string negative, positive;
  };

  // Throws an AssetError.
  explicit InputMap(const Data& settings);

  // An unknown name is a fault, unless there is no map at all: then nothing is bound.
  const Action& action(std::string_view name) const;
  const Axis& axis(std::string_view name) const;
  float deadZone() const { return deadZone_; }

 private:
  std::map<std::string, Action, std::less<>> actions_;
  std::map<std::string, Axis, std::less<>> axes_;
  float deadZone_ = 0.2f;
};

}  // namespace lark
