#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lark {

// Something wrong in an asset file. The message starts with the file and line.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A value from an asset file: a scalar, a list or an ordered map, which knows where it was written. It never
// changes, and copies share it. Asking for the wrong type throws an AssetError.
class Data {
 public:
  enum class Kind { Null, Bool, Number, Text, List, Map };
  struct Entry;
  struct Origin {
    std::shared_ptr<const std::string> file;
    int line;
  };

  Data() = default;
  static Data ofBool(bool value);
  static Data ofNumber(double value, Origin origin = {});
  static Data ofText(std::string text, Origin origin = {});
  // An unquoted word: true, false, a number, or else text.
  static Data ofWord(std::string word, Origin origin = {});
  static Data ofList(std::vector<Data> items, Origin origin = {});
  static Data ofMap(std::vector<Entry> entries, Origin origin = {});

  Kind kind() const;
  bool isList() const { return kind() == Kind::List; }
  bool isMap() const { return kind() == Kind::Map; }
  bool isNumber() const { return kind() == Kind::Number; }
  explicit operator bool() const { return node_ != nullptr; }

  bool asBool() const;
  int asInt() const;
  double asNumber() const;
  float asFloat() const { return static_cast<float>(asNumber()); }
  // Any scalar, as it was written.
  const std::string& asText() const;
  // Null counts as an empty list or map.
  std::span<const Data> items() const;
  std::span<const Entry> entries() const;

  // Null if the map has no such key.
  const Data& operator[](std::string_view key) const;
  std::vector<std::string> keys() const;

  Origin origin() const;
  // Equal for copies of one value, so that what was made from it can be shared.
  const void* identity() const { return node_.get(); }

  [[noreturn]] void fail(std::string_view problem) const;
  // For a name that is not among `known`; the message offers the nearest that is.
  [[noreturn]] void failUnknown(std::string_view kind, std::span<const std::string> known) const;

 private:
  struct Node;
  explicit Data(Node node);
  [[noreturn]] void failExpected(std::string_view what) const;

  std::shared_ptr<const Node> node_;
};

struct Data::Entry {
  Data key, value;
};

// Also reads JSON. `file` is the name that errors give.
Data parseYaml(const std::string& text, const std::string& file);

}  // namespace lark
