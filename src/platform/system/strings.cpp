/*
 * Small helpers for text: numbering patterns, printing floats, splitting, and suggesting a known
 * name for a misspelt one. unknownName words the message around the result of nearestName, which
 * ranks the candidates by editDistance. split and nearestName return views into what the caller
 * passed, so that text must outlive the result.
 */
#include "platform/system/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <numeric>
#include <utility>

namespace lark {
namespace {

// A slip of case costs half as much as any other edit.
std::size_t editDistance(std::string_view a, std::string_view b) {
  // Doubled, so that a slip of case can cost 1 and stay a whole number: "Cat" to "cut" costs 1 + 2
  // = 3.
  constexpr std::size_t kEdit = 2;
  // A single row of the Levenshtein table: row[j] is the cost of turning the letters of a read so
  // far into the first j letters of b.
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j < row.size(); ++j) row[j] = j * kEdit;
  for (const unsigned char letter : a) {
    std::size_t diagonal = std::exchange(row[0], row[0] + kEdit);
    for (std::size_t j = 1; j < row.size(); ++j) {
      const unsigned char other = b[j - 1];
      const std::size_t swap = letter == other ? 0 : std::tolower(letter) == std::tolower(other) ? 1 : kEdit;
      // The cheapest of swapping the letter, dropping it, or inserting b's. The exchange saves the
      // old row[j], which is the diagonal for the next column.
      diagonal = std::exchange(row[j], std::min({diagonal + swap, row[j] + kEdit, row[j - 1] + kEdit}));
    }
  }
  return row.back();
}

}  // namespace

std::string numbered(std::string_view pattern, int number) {
  const std::size_t first = pattern.find('#');
  if (first == std::string_view::npos) return std::string(pattern);
  // A run at the very end gives npos, which min cuts to the length: "Le##" has first 2 and end 4,
  // so the width is 2. A longer number is printed in full, 123 giving "Le123".
  const std::size_t end = std::min(pattern.find_first_not_of('#', first), pattern.size());
  return fmt::format("{}{:0{}}{}", pattern.substr(0, first), number, end - first, pattern.substr(end));
}

std::string shortestText(float number) { return fmt::format("{}", number); }

std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (std::size_t at = text.find_first_not_of(separators); at != std::string_view::npos;) {
    const std::size_t end = text.find_first_of(separators, at);
    // After the last piece end is npos: substr stops at the end of the text, and the next search
    // finds nothing and ends the loop.
    pieces.push_back(text.substr(at, end - at));
    at = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::string_view nearestName(std::string_view name, std::span<const std::string> candidates) {
  std::string_view nearest;
  std::size_t least = std::string::npos;
  for (const std::string& candidate : candidates) {
    // Of equally near candidates the first wins. No distance is too great to be suggested.
    if (const std::size_t distance = editDistance(name, candidate); distance < least) {
      least = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

std::string unknownName(std::string_view kind, std::string_view name, std::span<const std::string> candidates) {
  const std::string_view nearest = nearestName(name, candidates);
  if (nearest.empty()) return fmt::format("unknown {} '{}'", kind, name);
  return fmt::format("unknown {} '{}'; did you mean '{}'?", kind, name, nearest);
}

}  // namespace lark
