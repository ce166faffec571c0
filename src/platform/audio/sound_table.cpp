/*
 * Reads the sound entries of the assets into a map by name, and finds the file that belongs to an
 * entry. A malformed entry fails during construction, while a missing file shows when `pathOf` is
 * called, as it searches the disk anew each time.
 */
#include "platform/audio/sound_table.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "platform/assets/asset_library.h"

namespace lark {
namespace {

SoundEntry readEntry(const std::string& name, const Data& data) {
  const std::vector<std::string> known{"file", "volume"};
  for (const auto& [key, value] : data.entries()) {
    if (std::ranges::count(known, key.asText()) == 0) key.failUnknown("field", known);
  }
  if (!data["file"]) data.fail("a sound needs a file");

  const float volume = data["volume"] ? data["volume"].asFloat() : 1;
  if (volume < 0 || volume > 1) data["volume"].fail("a volume lies between 0 and 1");
  return {name, data["file"].asText(), volume};
}

std::string renderedFolder() {
  // SDL ends the folder with a separator. If it gives null, the path is relative to the working
  // directory.
  const std::unique_ptr<char, decltype(&SDL_free)> programFolder(SDL_GetBasePath(), SDL_free);
  return std::string(programFolder ? programFolder.get() : "") + "sounds/";
}

}  // namespace

SoundTable::SoundTable(const AssetLibrary& assets) : recordings_(assets.folder() + "/sounds/") {
  for (const std::string& path : assets.paths(kSoundPrefix)) {
    const std::string name = path.substr(kSoundPrefix.size());
    entries_.emplace(name, readEntry(name, assets.entry(path)));
  }
}

const SoundEntry* SoundTable::find(std::string_view name) const {
  const auto found = entries_.find(name);
  return found == entries_.end() ? nullptr : &found->second;
}

std::string SoundTable::pathOf(const SoundEntry& entry) const {
  // The first match wins: a recording under the entry's name, then one under its file's name, then
  // the rendered sound, with .ogg before .wav for each.
  for (const std::string& stem : {recordings_ + entry.name, recordings_ + entry.file, renderedFolder() + entry.file}) {
    for (const char* extension : {".ogg", ".wav"}) {
      // Given an error code, `exists` answers false instead of throwing, and the search goes on.
      std::error_code ignored;
      if (std::filesystem::exists(stem + extension, ignored)) return stem + extension;
    }
  }
  return {};
}

}  // namespace lark
