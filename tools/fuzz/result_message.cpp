// Any text as a result from the publisher's side, and as JSON in general: no crash, and what is written reads back.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/system/json.h"

using namespace lark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const JsonObject result(text);
  for (std::string_view key : {"code", "msg", "type", "data", "age", "isRealName"}) {
    result.text(key);
    result.integer(key);
    result.flag(key);
  }
  // A number may change its spelling once (-0 becomes 0); after that, writing and reading must change nothing.
  if (const auto value = parseJson(text)) {
    const auto once = parseJson(toJson(*value));
    if (!once) std::abort();
    const std::string written = toJson(*once);
    const auto reread = parseJson(written);
    if (!reread || toJson(*reread) != written) std::abort();
  }
  return 0;
}
