#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lark {

// Nothing if it is not a regular file that can be read.
std::optional<std::string> readFile(const std::string& file);

// Whenever the process or the machine stops, the file is either the old one or the new one, whole. Makes the folder
// if need be. Throws a std::system_error.
void replaceFile(const std::string& file, std::string_view contents);

}  // namespace lark
