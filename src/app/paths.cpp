/*
 * Finds the assets from the program's own path and the save file from the environment; it creates
 * neither.
 */
#include "app/paths.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace lark {
namespace {

namespace fs = std::filesystem;

fs::path userDataFolder() {
  // An empty or relative value fails the test and falls through to HOME.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) return data;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share";
  throw std::runtime_error("there is no home folder to save in; name a file with --save");
}

}  // namespace

std::string defaultAssetsFolder() {
  std::error_code ignored;
  const fs::path program = fs::read_symlink("/proc/self/exe", ignored);
  // For /opt/game/bin/larkspur this tries /opt/game/bin, /opt/game and /opt, and stops at the
  // root. If the link can't be read the path is empty, and the fallback below applies.
  for (fs::path folder = program.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::exists(folder / "assets/settings.yaml", ignored)) return folder / "assets";
  }
  return "assets";
}

std::string defaultSaveFile() { return userDataFolder() / "larkspur/save.json"; }

}  // namespace lark
