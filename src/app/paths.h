#pragma once

#include <string>

namespace lark {

// The "assets" beside the program or in the nearest folder above it, whatever the working folder is.
std::string defaultAssetsFolder();

// Under the user's data folder. Throws a std::runtime_error if the user has none.
std::string defaultSaveFile();

}  // namespace lark
