#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/asset_names.h"
#include "platform/assets/data.h"
#include "platform/math/vectors.h"
#include "platform/scene/ref.h"
#include "platform/system/enum_names.h"

namespace lark {

class AssetLibrary;
class Schema;

// What a value is read with: the object whose field it is, from which paths are followed.
struct Reader {
  Object& owner;
  const AssetLibrary& assets;

  // "." is the owner and ".." its parent; "/Canvas" starts at the top; a template's path gives the template; any
  // other name is the nearest object of that name, below the owner first. After each '/' the search goes on below.
  Object& object(const Data& path) const;
  // The object itself, or its component of that type.
  Entity& entity(const Data& path, TypeKey type) const;
};

using RefVisitor = std::function<void(AnyRef&)>;

// A field can be any type below, a vector or array of one, a Record, or a type that reads itself:
// `void read(const Data&, Reader&)`, `Data write() const` and, if it holds handles, `void visitRefs(const
// RefVisitor&)`.
template <class T>
concept Record = requires(T& value, Schema& schema) {
  value.describe(schema);
};
template <class T>
concept SelfReading = requires(T& value, const Data& data, Reader& reader) {
  value.read(data, reader);
};
template <class T>
concept Writable = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

template <Record T>
const Schema& schemaOf();

void readValue(bool& value, const Data& data, Reader&);
void readValue(int& value, const Data& data, Reader&);
void readValue(float& value, const Data& data, Reader&);
void readValue(std::string& value, const Data& data, Reader&);
void readValue(Vec2& value, const Data& data, Reader&);   // [x, y], or one number for both
void readValue(Vec3& value, const Data& data, Reader&);   // [x, y, z], or [x, y] with z 0
void readValue(Color& value, const Data& data, Reader&);  // "#rrggbb", "#rrggbbaa", [r, g, b, a] or a palette name

Data writeValue(bool value);
Data writeValue(int value);
Data writeValue(float value);
Data writeValue(const std::string& value);
Data writeValue(Vec2 value);
Data writeValue(Vec3 value);
Data writeValue(const Color& value);

namespace detail {

int readEnumerator(const Data& data, std::span<const std::string_view> names);
Data writeRef(const AnyRef& ref, TypeKey type);
void requireAtMost(const Data& list, std::size_t count);
void readRecord(const Schema& schema, void* record, const Data& data, Reader& reader);
Data writeRecord(const Schema& schema, const void* record);
void visitRecord(const Schema& schema, void* record, const RefVisitor& visit);

template <class T>
struct Shape {};
template <class T>
struct Shape<Ref<T>> {
  static constexpr TypeKey kTarget = kTypeKey<T>;
};
template <AssetKind Kind>
struct Shape<AssetName<Kind>> {
  static constexpr AssetKind kAsset = Kind;
};
template <class T>
struct Shape<std::vector<T>> {
  using Item = T;
};
template <class T, std::size_t N>
struct Shape<std::array<T, N>> {
  using Item = T;
};

template <class T>
concept IsRef = requires {
  Shape<T>::kTarget;
};
template <class T>
concept IsAssetName = requires {
  Shape<T>::kAsset;
};
template <class T>
concept IsList = requires {
  typename Shape<T>::Item;
};
template <class T>
concept VisitsRefs = requires(T& value, const RefVisitor& visit) {
  value.visitRefs(visit);
};

template <class T>
constexpr bool holdsRefs() {
  if constexpr (IsList<T>) {
    return holdsRefs<typename Shape<T>::Item>();
  } else {
    return IsRef<T> || Record<T> || VisitsRefs<T>;
  }
}

}  // namespace detail

// An enumeration is read by name or by number, and written as its number.
template <class T>
void readValue(T& value, const Data& data, Reader& reader) {
  if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(detail::readEnumerator(data, kEnumNames<T>));
  } else if constexpr (detail::IsRef<T>) {
    static_cast<AnyRef&>(value) = AnyRef(data ? &reader.entity(data, detail::Shape<T>::kTarget) : nullptr);
  } else if constexpr (detail::IsAssetName<T>) {
    value.name = data ? checkedAssetName(detail::Shape<T>::kAsset, data, reader.assets) : std::string();
  } else if constexpr (detail::IsList<T>) {
    if constexpr (requires { value.resize(0); }) value.resize(data.items().size());
    detail::requireAtMost(data, value.size());
    for (std::size_t i = 0; i < data.items().size(); ++i) readValue(value[i], data.items()[i], reader);
  } else if constexpr (SelfReading<T>) {
    value.read(data, reader);
  } else {
    detail::readRecord(schemaOf<T>(), &value, data, reader);
  }
}

template <class T>
Data writeValue(const T& value) {
  if constexpr (std::is_enum_v<T> || std::is_arithmetic_v<T>) {
    return Data::ofNumber(static_cast<double>(value));
  } else if constexpr (detail::IsRef<T>) {
    return detail::writeRef(value, detail::Shape<T>::kTarget);
  } else if constexpr (detail::IsAssetName<T>) {
    return Data::ofText(value.name);
  } else if constexpr (detail::IsList<T>) {
    std::vector<Data> items;
    for (const auto& item : value) items.push_back(writeValue(item));
    return Data::ofList(std::move(items));
  } else if constexpr (SelfReading<T>) {
    return value.write();
  } else {
    return detail::writeRecord(schemaOf<T>(), &value);
  }
}

template <class T>
void visitRefsIn(T& value, const RefVisitor& visit) {
  if constexpr (detail::IsRef<T>) {
    if (value) visit(value);
  } else if constexpr (detail::IsList<T>) {
    for (auto& item : value) visitRefsIn(item, visit);
  } else if constexpr (detail::VisitsRefs<T>) {
    value.visitRefs(visit);
  } else if constexpr (Record<T>) {
    detail::visitRecord(schemaOf<T>(), &value, visit);
  }
}

template <class T>
T readAs(const Data& data, Reader& reader) {
  T value{};
  readValue(value, data, reader);
  return value;
}

// How to treat a field without knowing its type.
struct FieldType {
  void (*read)(void* value, const Data& data, Reader& reader);
  void (*check)(const Data& data, Reader& reader);
  Data (*write)(const void* value);
  void (*visitRefs)(void* value, const RefVisitor& visit);  // Null if it holds no handles.
};

template <class T>
inline constexpr FieldType kFieldType{
    [](void* value, const Data& data, Reader& reader) { readValue(*static_cast<T*>(value), data, reader); },
    [](const Data& data, Reader& reader) { readAs<T>(data, reader); },
    [](const void* value) { return writeValue(*static_cast<const T*>(value)); },
    detail::holdsRefs<T>() ? +[](void* value, const RefVisitor& visit) { visitRefsIn(*static_cast<T*>(value), visit); }
                           : nullptr,
};

}  // namespace lark
