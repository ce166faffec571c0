#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/data.h"

namespace lark {

// Nothing for text that is not JSON, or is nested absurdly deep.
std::optional<Data> parseJson(std::string_view text);

// On one line, without spaces.
std::string toJson(const Data& value);

// A JSON object from outside the game, read forgivingly: malformed text, a missing key or a value of no use gives
// "", false or 0. Quoted numbers and booleans count, and a number has a text.
class JsonObject {
 public:
  explicit JsonObject(std::string_view text);

  std::string text(std::string_view key) const;
  bool flag(std::string_view key) const { return text(key) == "true"; }
  int integer(std::string_view key) const;

 private:
  Data members_;
};

}  // namespace lark
