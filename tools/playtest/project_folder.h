#pragma once

#include <string>
#include <string_view>

namespace lark {

// A path in the source tree that this program was built from, such as "assets".
std::string inProject(std::string_view path);

}  // namespace lark
