// Any text as an asset file: it loads, or it throws an AssetError that says what is wrong. Nothing else.
#include <cstdint>
#include <string>

#include "platform/assets/asset_library.h"
#include "platform/assets/templates.h"
#include "platform/engine.h"
#include "platform/scene/component_registry.h"
#include "platform/system/log.h"

using namespace lark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ComponentRegistry registry = [] {
    ComponentRegistry made;
    addPlatformComponents(made);
    return made;
  }();
  Log quiet{[](EventKind, std::string_view) {}};
  try {
    const auto assets = AssetLibrary::fromText(std::string(reinterpret_cast<const char*>(data), size));
    for (const std::string& path : assets->paths()) assets->entry(path);
    Templates templates(assets, registry);
    templates.buildAll();
  } catch (const AssetError&) {
  }
  return 0;
}
