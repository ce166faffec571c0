#pragma once

#include <string>
#include <string_view>

namespace lark {

class AssetLibrary;
class Data;

enum class AssetKind { Picture, Sound, Caption };

// A field that names a picture, sound or caption. A name that leads nowhere is an error at load.
template <AssetKind Kind>
struct AssetName {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const AssetName&) const = default;
};

using PictureName = AssetName<AssetKind::Picture>;
using SoundName = AssetName<AssetKind::Sound>;
using CaptionKey = AssetName<AssetKind::Caption>;

// A picture is a file's name or a pictograph of the emoji font, such as "🦉".
bool isPictograph(std::string_view picture);

// The name, once it is known to lead somewhere. An empty name stands for none.
const std::string& checkedAssetName(AssetKind kind, const Data& name, const AssetLibrary& assets);

}  // namespace lark
