#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/system/service.h"

namespace lark {

// The numbers that outlive a run, by key. They are kept as one JSON object in a file, with a spare copy beside it.
class Store : public Service<Store> {
 public:
  using Values = std::map<std::string, double, std::less<>>;

  // An empty name keeps the store in memory. A damaged file is set aside and the spare copy used.
  explicit Store(std::string file = {});
  ~Store();

  bool has(std::string_view key) const { return values_.contains(key); }
  // A missing key gives the fallback, and so does a number that the type can't hold.
  int getInt(std::string_view key, int fallback = 0) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  const Values& values() const { return values_; }

  void setInt(std::string_view key, int value) { setNumber(key, value); }
  void setFloat(std::string_view key, float value);
  // One that is not finite is logged and left out.
  void setNumber(std::string_view key, double value);
  void deleteAll();

  // Replaces the file in one go if anything changed. A failure is logged, and tried again at the next flush.
  void flush();

 private:
  void load();

  std::string file_;
  Values values_;
  bool changed_ = false;
  bool damagedFileInPlace_ = false;
};

inline Store& store() { return Store::current(); }

}  // namespace lark
