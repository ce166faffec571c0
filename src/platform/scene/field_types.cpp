/*
 * Converts field values between asset data and C++ types. Numbers, text, vectors and colours have
 * their own overloads here, and vectors and colour lists share a pair of helpers. The functions in
 * `detail` do the part of the header's templates that does not depend on the type, for
 * enumerations, handles, lists and records. Data of the wrong form is reported through the data
 * itself, so the message belongs to its place.
 */
#include "platform/scene/field_types.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "platform/assets/asset_library.h"
#include "platform/scene/object.h"
#include "platform/scene/schema.h"

namespace lark {
namespace {

// The components after the first `least` may be left out.
void readNumbers(const Data& data, std::initializer_list<float*> components, std::size_t least) {
  // With `least` 2 of three components, [1, 2] passes, but [1] and [1, 2, 3, 4] fail. Components
  // left out keep their values, so callers set the defaults first.
  if (!data.isList() || data.items().size() < least || data.items().size() > components.size()) {
    data.fail(fmt::format("expected a list of {} numbers", components.size()));
  }
  auto component = components.begin();
  for (const Data& item : data.items()) {
    if (!item) data.fail("a number is missing from the list");
    **component++ = item.asFloat();
  }
}

Data writeNumbers(std::initializer_list<float> numbers) {
  std::vector<Data> items;
  for (const float number : numbers) items.push_back(writeValue(number));
  return Data::ofList(std::move(items));
}

Color colorFromHex(const Data& data) {
  std::string digits = data.asText().substr(1);
  // Six digits mean an opaque colour.
  if (digits.size() == 6) digits += "ff";
  std::uint32_t bits = 0;
  const char* end = digits.data() + digits.size();
  // from_chars stops at the first character that is not a hex digit, so ending early means a bad
  // one. Eight digits just fill the 32 bits.
  if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) {
    data.fail(fmt::format("expected #rrggbb or #rrggbbaa, found '{}'", data.asText()));
  }
  // Red is in the top byte: #ff800040 gives 0xff, so 1, for red and 0x80, so 128 / 255 or about
  // 0.5, for green.
  const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

void readValue(bool& value, const Data& data, Reader&) { value = data.asBool(); }
void readValue(int& value, const Data& data, Reader&) { value = data.asInt(); }
void readValue(float& value, const Data& data, Reader&) { value = data.asFloat(); }
void readValue(std::string& value, const Data& data, Reader&) { value = data.asText(); }

void readValue(Vec2& value, const Data& data, Reader&) {
  if (data.isNumber()) {
    value = Vec2{data.asFloat()};
  } else {
    readNumbers(data, {&value.x, &value.y}, 2);
  }
}

void readValue(Vec3& value, const Data& data, Reader&) {
  // Set first, for a list of only two numbers.
  value.z = 0;
  readNumbers(data, {&value.x, &value.y, &value.z}, 2);
}

void readValue(Color& value, const Data& data, Reader& reader) {
  if (data.isList()) {
    value.a = 1;
    readNumbers(data, {&value.r, &value.g, &value.b, &value.a}, 3);
  } else if (data.asText().starts_with('#')) {
    value = colorFromHex(data);
  } else {
    // Any other text is a palette name. The entry behind it must be a hex colour, as names are not
    // followed further.
    const Data palette = reader.assets.entryOrNull("Settings/palette");
    if (!palette[data.asText()]) data.failUnknown("colour", palette.keys());
    value = colorFromHex(palette[data.asText()]);
  }
}

Data writeValue(bool value) { return Data::ofBool(value); }
Data writeValue(int value) { return Data::ofNumber(value); }
// Not passed through a double, in which 0.1f would become 0.10000000149.
Data writeValue(float value) { return Data::ofWord(shortestText(value)); }
Data writeValue(const std::string& value) { return Data::ofText(value); }
Data writeValue(Vec2 value) { return writeNumbers({value.x, value.y}); }
Data writeValue(Vec3 value) { return writeNumbers({value.x, value.y, value.z}); }
Data writeValue(const Color& value) { return writeNumbers({value.r, value.g, value.b, value.a}); }

namespace detail {

int readEnumerator(const Data& data, std::span<const std::string_view> names) {
  if (data.isNumber()) {
    const int value = data.asInt();
    // A name's index is its enumerator's value, and an empty name marks a value that is not in
    // use.
    if (value < 0 || value >= std::ssize(names) || names[value].empty()) {
      data.fail(fmt::format("{} is not one of this field's kinds", value));
    }
    return value;
  }
  const auto found = std::ranges::find(names, data.asText());
  // Empty text would match such a gap, so the name found must not be empty.
  if (found != names.end() && !found->empty()) return static_cast<int>(found - names.begin());
  std::vector<std::string> known(names.begin(), names.end());
  std::erase(known, "");
  data.failUnknown("kind", known);
}

Data writeRef(const AnyRef& ref, TypeKey type) {
  // Empty data is read back as an empty handle.
  if (!ref) return {};
  Entity& entity = *ref.entity();
  const bool isObject = type == kTypeKey<Object>;
  // A component is written as its object's path; on reading, the field's type picks the component
  // again.
  return Data::ofText((isObject ? static_cast<Object&>(entity) : static_cast<Component&>(entity).object()).path());
}

void requireAtMost(const Data& list, std::size_t count) {
  // Fewer items are allowed: an array then keeps its remaining values. A vector has been resized
  // to fit by now.
  if (list.items().size() > count) list.fail(fmt::format("expected at most {} items", count));
}

// The header only declares Schema, so its templates reach it through this function and the two
// below.
void readRecord(const Schema& schema, void* record, const Data& data, Reader& reader) {
  schema.read(record, data, reader);
}

Data writeRecord(const Schema& schema, const void* record) { return schema.write(record); }

void visitRecord(const Schema& schema, void* record, const RefVisitor& visit) { schema.visitRefs(record, visit); }

}  // namespace detail
}  // namespace lark
