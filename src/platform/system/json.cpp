/*
 * Converts between JSON text and Data, leaning on nlohmann's parser for reading and on its dump
 * for quoting strings. parseJson builds the library's tree first, and toData then copies that
 * recursively. toJson recurses over a Data in the same way. JsonObject parses once in its
 * constructor; flag and integer both go through text, which does the lookup.
 */
#include "platform/system/json.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>

namespace lark {
namespace {

using Json = nlohmann::ordered_json;

// Bounds the recursion of toData, which goes one call deeper per level.
constexpr int kDeepestNesting = 64;

Data toData(const Json& json) {
  if (json.is_null()) return {};
  if (json.is_string()) return Data::ofText(json.get<std::string>());
  if (json.is_array()) {
    std::vector<Data> items;
    for (const Json& item : json) items.push_back(toData(item));
    return Data::ofList(std::move(items));
  }
  if (json.is_object()) {
    std::vector<Data::Entry> entries;
    for (const auto& member : json.items()) entries.push_back({Data::ofText(member.key()), toData(member.value())});
    return Data::ofMap(std::move(entries));
  }
  // By way of its text, which keeps every digit of a long id.
  return Data::ofWord(json.dump());
}

}  // namespace

std::optional<Data> parseJson(std::string_view text) {
  bool tooDeep = false;
  const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) {
    // Returning false only makes the parser drop that value, and the rest could still pass as
    // valid. The flag remembers that something was dropped, so that the whole text is refused.
    tooDeep |= depth > kDeepestNesting;
    return !tooDeep;
  };
  const Json json = Json::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (tooDeep || json.is_discarded()) return std::nullopt;
  return toData(json);
}

std::string toJson(const Data& value) {
  std::vector<std::string> parts;
  switch (value.kind()) {
    case Data::Kind::Null: break;
    case Data::Kind::Bool: return value.asText();
    case Data::Kind::Number: return fmt::format("{}", value.asNumber());
    // Text that isn't valid UTF-8 gets replacement characters; by default dump would throw.
    case Data::Kind::Text: return Json(value.asText()).dump(-1, ' ', false, Json::error_handler_t::replace);
    case Data::Kind::List:
      for (const Data& item : value.items()) parts.push_back(toJson(item));
      return fmt::format("[{}]", fmt::join(parts, ","));
    case Data::Kind::Map:
      for (const auto& [key, member] : value.entries()) {
        // Wrapped as text so that a key of another kind is quoted too, as JSON demands.
        parts.push_back(toJson(Data::ofText(key.asText())) + ":" + toJson(member));
      }
      return fmt::format("{{{}}}", fmt::join(parts, ","));
  }
  return "null";
}

JsonObject::JsonObject(std::string_view text) {
  if (const std::optional<Data> parsed = parseJson(text); parsed && parsed->isMap()) members_ = *parsed;
}

std::string JsonObject::text(std::string_view key) const {
  const Data& value = members_[key];
  return !value || value.isList() || value.isMap() ? std::string() : value.asText();
}

int JsonObject::integer(std::string_view key) const {
  const std::string digits = text(key);
  int value = 0;
  // Reads leading digits and leaves value alone on failure: "12.7" gives 12, while "abc" or a
  // number too big for an int gives 0.
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace lark
