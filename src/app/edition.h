#pragma once

#include <string>

namespace lark {

// Sets the start scene's `Game.gametype` by name; call it before the launch. An unknown name throws an AssetError
// that offers the nearest.
void chooseEdition(const std::string& name);

}  // namespace lark
