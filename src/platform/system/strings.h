#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

// Fills the first run of '#' with the number, zero-padded to the run's length: ("Le##", 3) gives "Le03".
std::string numbered(std::string_view pattern, int number);

// The shortest text that reads back as the same number: 3 gives "3", 2.5 gives "2.5".
std::string shortestText(float number);

// The pieces between separators, without empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view separators);

// The candidate that takes the fewest edits to reach; empty if there are none.
std::string_view nearestName(std::string_view name, std::span<const std::string> candidates);

// "unknown KIND 'NAME'; did you mean 'NEAREST'?"
std::string unknownName(std::string_view kind, std::string_view name, std::span<const std::string> candidates);

}  // namespace lark
