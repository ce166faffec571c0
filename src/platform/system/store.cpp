/*
 * Keeps a map of numbers in memory and saves it to a JSON file and a spare. The constructor loads,
 * the setters touch only the map and mark changed_, and flush, which the destructor also calls,
 * does the writing. A main file that can't be understood is copied aside before it is overwritten.
 * Where that copy fails during load, damagedFileInPlace_ makes flush try it again first.
 */
#include "platform/system/store.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/system/files.h"
#include "platform/system/json.h"
#include "platform/system/log.h"
#include "platform/system/strings.h"

namespace lark {
namespace {

std::string spareOf(const std::string& file) { return file + ".spare"; }

std::optional<Store::Values> readValues(const std::string& file) {
  // A file that can't be read counts as empty text, which is no JSON, so it ends as nullopt just
  // like a malformed one.
  const Data object = parseJson(readFile(file).value_or("")).value_or(Data());
  if (!object.isMap()) return std::nullopt;
  Store::Values values;
  for (const auto& [key, value] : object.entries()) {
    // One value of another kind condemns the whole file, so that load turns to the spare instead
    // of quietly losing a key.
    if (!value.isNumber()) return std::nullopt;
    values[key.asText()] = value.asNumber();
  }
  return values;
}

std::string textOf(const Store::Values& values) {
  std::vector<std::string> lines;
  for (const auto& [key, value] : values) {
    lines.push_back(fmt::format("\n  {}: {}", toJson(Data::ofText(key)), value));
  }
  return fmt::format("{{{}\n}}\n", fmt::join(lines, ","));
}

// Copied rather than moved: without any file, the next launch would be taken for a first one.
std::string setAside(const std::string& file) {
  for (int number = 1;; ++number) {
    const std::string name = fmt::format("{}.damaged-{}", file, number);
    if (std::filesystem::exists(name)) continue;
    std::filesystem::copy_file(file, name);
    return name;
  }
}

}  // namespace

Store::Store(std::string file) : file_(std::move(file)) {
  if (!file_.empty()) load();
}

Store::~Store() { flush(); }

int Store::getInt(std::string_view key, int fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const double value = found->second;
  // Checked before the cast, which is undefined for a double outside the range of int. A fraction
  // such as 2.5 also gives the fallback.
  const bool fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
  return fits && value == std::trunc(value) ? static_cast<int>(value) : fallback;
}

float Store::getFloat(std::string_view key, float fallback) const {
  const auto found = values_.find(key);
  const bool fits = found != values_.end() && std::abs(found->second) <= std::numeric_limits<float>::max();
  return fits ? static_cast<float>(found->second) : fallback;
}

// By way of its text, so that 0.1f is kept as 0.1.
void Store::setFloat(std::string_view key, float value) {
  // Widened directly, 0.1f would become 0.10000000149011612. Infinities and NaN skip the text and
  // go to setNumber, which refuses them.
  setNumber(key, std::isfinite(value) ? Data::ofWord(shortestText(value)).asNumber() : value);
}

void Store::setNumber(std::string_view key, double value) {
  if (!std::isfinite(value)) return logLine(fmt::format("can't store {} as {}", value, key));
  trace(EventKind::store, key, fmt::format("{}", value));
  // try_emplace leaves an existing value in place, so the old one can still be compared. Setting
  // the same number again causes no write.
  const auto [place, added] = values_.try_emplace(std::string(key), value);
  changed_ |= added || place->second != value;
  place->second = value;
}

void Store::deleteAll() {
  trace(EventKind::store, "*", "null");
  changed_ |= !values_.empty();
  values_.clear();
}

void Store::flush() {
  if (!changed_ || file_.empty()) return;
  try {
    // If the copy fails, the exception skips both writes: the damaged file stays untouched, and
    // changed_ stays set for the next attempt.
    if (damagedFileInPlace_ && std::filesystem::exists(file_)) setAside(file_);
    damagedFileInPlace_ = false;
    const std::string text = textOf(values_);
    replaceFile(file_, text);
    // Written second, so that while the main file is being replaced the spare still holds the
    // earlier save.
    replaceFile(spareOf(file_), text);
    changed_ = false;
  } catch (const std::system_error& error) {
    logLine(fmt::format("can't save to {}: {}", file_, error.code().message()));
  }
}

void Store::load() {
  std::error_code ignored;
  // Without a main file the store starts empty, even if a spare exists.
  if (!std::filesystem::exists(file_, ignored)) return;
  if (std::optional<Values> values = readValues(file_)) {
    values_ = std::move(*values);
    return;
  }

  const std::optional<Values> spare = readValues(spareOf(file_));
  values_ = spare.value_or(Values());
  // What was recovered differs from the file, so the next flush must write even if no setter is
  // called.
  changed_ = true;
  std::string fate;
  try {
    fate = "was set aside as " + setAside(file_);
  } catch (const std::system_error& error) {
    damagedFileInPlace_ = true;
    fate = fmt::format("can't be set aside ({})", error.code().message());
  }
  logLine(fmt::format("the save {} is damaged and {}; {}", file_, fate,
                      spare ? "using the last good one" : "starting afresh"));
}

}  // namespace lark
