#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/assets/data.h"

namespace lark {

struct Parameter {
  Data name, value;
  bool used = false;
};

// The parameters in reach of a piece of an asset. Of two with one name the later holds.
using Parameters = std::vector<std::shared_ptr<Parameter>>;

std::shared_ptr<Parameter> findParameter(const Parameters& parameters, std::string_view name);

// Replaces `$name` and `$(arithmetic)` in a scalar. One that is the whole scalar keeps its type, even a list or map.
Data substitute(const Data& scalar, const Parameters& parameters);

}  // namespace lark
