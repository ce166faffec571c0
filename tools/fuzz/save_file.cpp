// Any bytes as the save file: the store must load them or set them aside, and what it then writes must read back
// the same.
#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/system/log.h"
#include "platform/system/store.h"

using namespace lark;

namespace {

const std::filesystem::path& folder() {
  static const std::filesystem::path made = [] {
    auto path = std::filesystem::temp_directory_path() / ("larkspur-fuzz-save-" + std::to_string(getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Log quiet{[](EventKind, std::string_view) {}};
  std::filesystem::remove_all(folder());
  std::filesystem::create_directories(folder());
  const std::string file = (folder() / "save.json").string();
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), std::streamsize(size));

  Store::Values loaded;
  {
    Store store(file);
    loaded = store.values();
    for (const auto& [key, value] : loaded) {
      store.getInt(key);
      store.getFloat(key);
      store.setNumber(key, value);
    }
    store.setInt("SAVE_Written", 1);  // forces the flush to write
  }
  loaded["SAVE_Written"] = 1;
  Store again(file);
  if (again.values() != loaded) std::abort();
  return 0;
}
