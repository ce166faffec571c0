#pragma once

#include <map>
#include <string>
#include <string_view>

namespace lark {

class AssetLibrary;

struct SoundEntry {
  std::string name;
  // What the build renders for it, without the extension.
  std::string file;
  float volume = 1;
};

// The "Sounds/" entries of the assets.
class SoundTable {
 public:
  // Throws an AssetError.
  explicit SoundTable(const AssetLibrary& assets);

  const std::map<std::string, SoundEntry, std::less<>>& entries() const { return entries_; }
  // Null if there is none.
  const SoundEntry* find(std::string_view name) const;

  // A recording in the assets' sounds/, named like the entry or like its file; failing that, the rendered file in
  // sounds/ beside the program. Empty if there is neither.
  std::string pathOf(const SoundEntry& entry) const;

 private:
  std::string recordings_;
  std::map<std::string, SoundEntry, std::less<>> entries_;
};

}  // namespace lark
