/*
 * Checks a name from an asset against the library, by the rules of its kind, and fails at the
 * place where it was written if it leads nowhere.
 */
#include "platform/assets/asset_names.h"

#include <algorithm>

#include "platform/assets/asset_library.h"

namespace lark {
namespace {

void requireEntry(std::string_view kind, std::string_view prefix, const Data& name, const AssetLibrary& assets) {
  if (assets.has(std::string(prefix) + name.asText())) return;
  std::vector<std::string> known = assets.paths(prefix);
  // The suggestions have to look like what is written in an asset: "click", not "Sounds/click".
  for (std::string& path : known) path.erase(0, prefix.size());
  name.failUnknown(kind, known);
}

}  // namespace

bool isPictograph(std::string_view picture) {
  // In UTF-8 only the bytes of non-ASCII characters reach 0x80: "🦉" ends in 0x89. Without the
  // cast, a signed char would be negative here.
  return !picture.empty() && static_cast<unsigned char>(picture.back()) >= 0x80;
}

const std::string& checkedAssetName(AssetKind kind, const Data& name, const AssetLibrary& assets) {
  const std::string& text = name.asText();
  if (text.empty()) return text;
  switch (kind) {
    case AssetKind::Picture:
      if (isPictograph(text)) {
        assets.notePictograph(name);
      } else if (assets.pictureFile(text).empty()) {
        name.failUnknown("picture", assets.pictureNames());
      }
      break;
    case AssetKind::Sound: requireEntry("sound", kSoundPrefix, name, assets); break;
    case AssetKind::Caption: requireEntry("caption", kCaptionPrefix, name, assets); break;
  }
  return text;
}

}  // namespace lark
