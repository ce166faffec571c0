/*
 * Cuts a script line into words, from the left. `left_` is a view of what has not been taken,
 * trimmed after each word, so that empty means the end. It owns no text: the caller's line has to
 * outlive it. Single words all come through next; rest and an unquoted lastName take everything at
 * once.
 */
#include "playtest/script_words.h"

#include <fmt/core.h>

#include <utility>

#include "platform/system/json.h"
#include "playtest/headless_game.h"

namespace lark {
namespace {

constexpr std::string_view kSpaces = " \t\r";

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpaces);
  return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

// For `{"a": 1} x` it gives 8, as the space within the braces doesn't count. A quote or bracket
// left open takes the whole rest.
std::size_t wordLength(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      // An escaped quote must not end the quoted part.
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      ++depth;
    } else if (c == ']' || c == '}') {
      --depth;
    } else if (depth <= 0 && kSpaces.find(c) != kSpaces.npos) {
      return i;
    }
  }
  return text.size();
}

}  // namespace

ScriptWords::ScriptWords(std::string_view line) : left_(trimmed(line)) {}

void ScriptWords::expectEnd() const {
  if (!atEnd()) throw UsageError(fmt::format("unexpected '{}'", left_));
}

std::string ScriptWords::name(std::string_view what) {
  // A quoted name is read as JSON, so its escapes are resolved too.
  return left_.starts_with('"') ? value(what).asText() : std::string(next(what));
}

Data ScriptWords::value(std::string_view what) {
  const std::string_view word = next(what);
  if (const std::optional<Data> parsed = parseJson(word)) return *parsed;
  throw UsageError(fmt::format("expected {} in JSON, not '{}'", what, word));
}

double ScriptWords::number(std::string_view what) {
  const Data word = Data::ofWord(std::string(next(what)));
  if (!word.isNumber()) throw UsageError(fmt::format("expected {} as a number, not '{}'", what, word.asText()));
  return word.asNumber();
}

std::string_view ScriptWords::rest() { return std::exchange(left_, {}); }

std::string ScriptWords::lastName(std::string_view what) {
  // An empty line goes to name for its error.
  return atEnd() || left_.starts_with('"') ? name(what) : std::string(rest());
}

std::string_view ScriptWords::next(std::string_view what) {
  if (atEnd()) throw UsageError(fmt::format("expected {}", what));
  // Never empty, since `left_` doesn't begin with a space.
  const std::string_view word = left_.substr(0, wordLength(left_));
  left_ = trimmed(left_.substr(word.size()));
  return word;
}

}  // namespace lark
