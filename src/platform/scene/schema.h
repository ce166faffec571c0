#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/field_types.h"
#include "platform/system/strings.h"

namespace lark {

struct Field {
  std::string name;
  std::size_t offset;
  const FieldType* type;

  void* in(const void* owner) const { return static_cast<char*>(const_cast<void*>(owner)) + offset; }
};

struct Method {
  std::string name;
  std::vector<const FieldType*> parameters;
  std::function<Data(Entity& target, std::span<const Data> arguments, Reader& reader)> call;
};

// The fields and methods of a component, or of a plain struct that is a field of one, by name. A type fills it in
// its `describe`:
//
//   void describe(Schema& s) override {
//     FIELDS(s, Xspeed, Yspeed, DelTime);
//     METHODS(s, Init, Stop);
//     s.family("Le##", clearCodes);                       // Le01, Le02, ... for an array
//     s.method("IsLanguage_2", &Set::chooseLanguage, 2);  // a name for a call with fixed arguments
//   }
class Schema {
 public:
  Schema() = default;
  Schema(const void* blank, std::size_t size) : blank_(blank), size_(size) {}

  template <class T>
  void field(std::string_view name, T& member) {
    addField(name, &member, kFieldType<T>);
  }

  template <class Array>
  void family(std::string_view pattern, Array& members, int firstNumber = 1) {
    for (auto& member : members) field(numbered(pattern, firstNumber++), member);
  }

  // A member function, a function that takes the component first, or a static one. A Sequence that it returns is
  // started. With `fixed` arguments it takes no others.
  template <class Function, class... Fixed>
  void method(std::string_view name, Function function, Fixed... fixed) {
    addMethod(name, static_cast<decltype(signatureOf(function))*>(nullptr), function, fixed...);
  }

  const std::vector<Field>& fields() const { return fields_; }
  const std::vector<Method>& methods() const { return methods_; }
  // Both throw an AssetError that offers the nearest name.
  const Field& fieldNamed(const Data& name) const;
  const Method& methodNamed(const Data& name) const;

  // Null values leave their field as it is.
  void read(void* owner, const Data& values, Reader& reader) const;
  Data write(const void* owner) const;
  void visitRefs(void* owner, const RefVisitor& visit) const;

  // For FIELDS: `names` are separated by commas.
  template <class... T>
  void fieldList(std::string_view names, T&... members) {
    addFields(names, {{&members, &kFieldType<T>}...});
  }

  // For FUNCTIONS.
  template <class... Function>
  void functionList(std::string_view names, Function... functions) {
    const std::vector<std::string_view> each = split(names, ", ");
    std::size_t next = 0;
    (method(each[next++], functions), ...);
  }

 private:
  template <class Target, class... Parameters>
  struct Signature {};

  template <class Result, class T, class... P>
  static Signature<T, std::decay_t<P>...> signatureOf(Result (T::*)(P...));
  template <class Result, class T, class... P>
  static Signature<T, std::decay_t<P>...> signatureOf(Result (T::*)(P...) const);
  template <class Result, std::derived_from<Component> T, class... P>
  static Signature<T, std::decay_t<P>...> signatureOf(Result (*)(T&, P...));
  template <class Result, class... P>
  static Signature<void, std::decay_t<P>...> signatureOf(Result (*)(P...));

  template <class Target, class Function, class... Arguments>
  static Data invoke(Entity& entity, Function function, const Arguments&... arguments) {
    const auto call = [&] {
      if constexpr (std::is_void_v<Target>) {
        return function(arguments...);
      } else {
        return std::invoke(function, static_cast<Target&>(entity), arguments...);
      }
    };
    if constexpr (std::is_void_v<decltype(call())>) {
      call();
    } else if constexpr (std::is_same_v<decltype(call()), Sequence>) {
      static_cast<Component&>(entity).startSequence(call());
    } else if constexpr (Writable<decltype(call())>) {
      return writeValue(call());
    } else {
      call();
    }
    return {};
  }

  template <class Target, class... Parameters, class Function, class... Fixed>
  void addMethod(std::string_view name, Signature<Target, Parameters...>*, Function function, Fixed... fixed) {
    if constexpr (sizeof...(Fixed) == sizeof...(Parameters)) {
      add({std::string(name), {}, [=](Entity& target, std::span<const Data>, Reader&) {
             return invoke<Target>(target, function, fixed...);
           }});
    } else {
      static_assert(sizeof...(Fixed) == 0, "fix all of the arguments or none");
      add({std::string(name),
           {&kFieldType<Parameters>...},
           [=](Entity& target, std::span<const Data> given, Reader& r) {
             [[maybe_unused]] auto next = [at = given.data()]() mutable -> const Data& { return *at++; };
             const std::tuple<Parameters...> values{readAs<Parameters>(next(), r)...};
             return std::apply([&](const auto&... each) { return invoke<Target>(target, function, each...); }, values);
           }});
    }
  }

  void add(Method method);
  void addField(std::string_view name, const void* member, const FieldType& type);
  void addFields(std::string_view names, std::initializer_list<std::pair<const void*, const FieldType*>> members);

  const void* blank_ = nullptr;
  std::size_t size_ = 0;
  std::vector<Field> fields_, fieldsWithRefs_;
  std::vector<Method> methods_;
};

template <Record T>
const Schema& schemaOf() {
  static const Schema schema = [] {
    T blank{};
    Schema described(&blank, sizeof blank);
    blank.describe(described);
    return described;
  }();
  return schema;
}

}  // namespace lark

#define FIELDS(schema, ...) (schema).fieldList(#__VA_ARGS__, __VA_ARGS__)

// Free functions that take the component first.
#define FUNCTIONS(schema, ...) (schema).functionList(#__VA_ARGS__, __VA_ARGS__)

// Up to 64 names a use.
#define METHODS(schema, ...) LARK_RESCAN(LARK_METHODS(schema, __VA_ARGS__)) static_assert(true)

#define LARK_METHODS(schema, name, ...)                                 \
  (schema).method(#name, &std::remove_pointer_t<decltype(this)>::name); \
  __VA_OPT__(LARK_METHODS_AGAIN LARK_PARENS(schema, __VA_ARGS__))
#define LARK_METHODS_AGAIN() LARK_METHODS
#define LARK_PARENS ()
#define LARK_RESCAN(...) LARK_RESCAN16(LARK_RESCAN16(LARK_RESCAN16(LARK_RESCAN16(__VA_ARGS__))))
#define LARK_RESCAN16(...) LARK_RESCAN4(LARK_RESCAN4(LARK_RESCAN4(LARK_RESCAN4(__VA_ARGS__))))
#define LARK_RESCAN4(...) LARK_RESCAN1(LARK_RESCAN1(LARK_RESCAN1(LARK_RESCAN1(__VA_ARGS__))))
#define LARK_RESCAN1(...) __VA_ARGS__
