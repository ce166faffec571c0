#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace lark {

// Scoped enumerations with values from 0 to below this are known by name, without a list to keep in step.
inline constexpr int kEnumValueLimit = 80;

namespace detail {

template <auto Value>
constexpr std::string_view enumeratorName() {
  // The signature ends in "Value = Type::Name]", or in "Value = (Type)7]" where the value has no name.
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Value = "));
  text = text.substr(0, text.find_first_of(";]"));
  text.remove_prefix(text.find_last_of(":) ") + 1);
  return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum, int... Values>
constexpr auto enumeratorNames(std::integer_sequence<int, Values...>) {
  return std::array{enumeratorName<static_cast<Enum>(Values)>()...};
}

}  // namespace detail

// Indexed by value; empty where there is no enumerator.
template <class Enum>
inline constexpr auto kEnumNames = detail::enumeratorNames<Enum>(std::make_integer_sequence<int, kEnumValueLimit>());

template <class Enum>
constexpr std::string_view enumName(Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < kEnumNames<Enum>.size() ? kEnumNames<Enum>[index] : std::string_view();
}

}  // namespace lark
