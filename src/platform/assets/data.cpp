/*
 * Builds the immutable values that asset files are read into, and hands out their contents with a
 * check of the type. Each value is a pointer to a shared node, and Null is the lack of one, so the
 * accessors look at the pointer before the node. A failed check goes through failExpected to fail,
 * which puts the file and line before the message. Spans and references point into the node and
 * last as long as some copy of the value does.
 */
#include "platform/assets/data.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/system/strings.h"

namespace lark {

// `number` counts only for Kind::Number: for the text "12px" it holds 12, the part that could be
// read.
struct Data::Node {
  Kind kind;
  Origin origin;
  std::string text{};
  double number = 0;
  std::vector<Data> items{};
  std::vector<Entry> entries{};
};

Data::Data(Node node) : node_(std::make_shared<const Node>(std::move(node))) {}

Data Data::ofBool(bool value) { return ofWord(value ? "true" : "false"); }

Data Data::ofNumber(double value, Origin origin) {
  return Data({.kind = Kind::Number, .origin = std::move(origin), .text = fmt::format("{}", value), .number = value});
}

Data Data::ofText(std::string text, Origin origin) {
  return Data({.kind = Kind::Text, .origin = std::move(origin), .text = std::move(text)});
}

Data Data::ofWord(std::string word, Origin origin) {
  double number = 0;
  const char* end = word.data() + word.size();
  // The number has to take up the whole word, so "12px" stays text. So do "inf" and "nan", which
  // from_chars accepts, and "1e999", which is out of range.
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  Kind kind = Kind::Text;
  if (word == "true" || word == "false") {
    kind = Kind::Bool;
  } else if (error == std::errc() && stop == end && std::isfinite(number)) {
    kind = Kind::Number;
  }
  return Data({.kind = kind, .origin = std::move(origin), .text = std::move(word), .number = number});
}

Data Data::ofList(std::vector<Data> items, Origin origin) {
  return Data({.kind = Kind::List, .origin = std::move(origin), .items = std::move(items)});
}

Data Data::ofMap(std::vector<Entry> entries, Origin origin) {
  return Data({.kind = Kind::Map, .origin = std::move(origin), .entries = std::move(entries)});
}

Data::Kind Data::kind() const { return node_ ? node_->kind : Kind::Null; }

bool Data::asBool() const {
  if (kind() != Kind::Bool) failExpected("true or false");
  return node_->text == "true";
}

int Data::asInt() const {
  // Checked before the cast, which is undefined for a double outside the range of int. 2.0 passes,
  // 2.5 does not.
  if (!isNumber() || node_->number != std::floor(node_->number) ||
      std::abs(node_->number) > std::numeric_limits<int>::max()) {
    failExpected("a whole number");
  }
  return static_cast<int>(node_->number);
}

double Data::asNumber() const {
  if (!isNumber()) failExpected("a number");
  return node_->number;
}

const std::string& Data::asText() const {
  if (!node_ || isList() || isMap()) failExpected("a name or text");
  return node_->text;
}

std::span<const Data> Data::items() const {
  if (!node_) return {};
  if (!isList()) failExpected("a list");
  return node_->items;
}

std::span<const Data::Entry> Data::entries() const {
  if (!node_) return {};
  if (!isMap()) failExpected("a map");
  return node_->entries;
}

const Data& Data::operator[](std::string_view key) const {
  // Static, as the method returns a reference. A missing key thus gives a Null that can be looked
  // into further, as in node["with"].entries().
  static const Data kNull;
  for (const Entry& entry : entries()) {
    if (entry.key.asText() == key) return entry.value;
  }
  return kNull;
}

std::vector<std::string> Data::keys() const {
  std::vector<std::string> keys;
  for (const Entry& entry : entries()) keys.push_back(entry.key.asText());
  return keys;
}

Data::Origin Data::origin() const { return node_ ? node_->origin : Origin{}; }

void Data::fail(std::string_view problem) const {
  const Origin at = origin();
  // A value made in code may have no file, and then the problem stands alone.
  throw AssetError(at.file ? fmt::format("{}:{}: {}", *at.file, at.line, problem) : std::string(problem));
}

void Data::failUnknown(std::string_view kind, std::span<const std::string> known) const {
  fail(unknownName(kind, asText(), known));
}

void Data::failExpected(std::string_view what) const {
  const std::string found = !node_ ? "nothing" : isList() ? "a list" : isMap() ? "a map" : "'" + node_->text + "'";
  fail(fmt::format("expected {}, found {}", what, found));
}

}  // namespace lark
