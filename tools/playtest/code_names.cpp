/*
 * Finds the asset names written in C++ source and tells which of them lead nowhere. codeNamesIn
 * picks out string literals by how they begin and marks those that are only the start of a name;
 * unresolved looks up whole names exactly and stems by their beginning. It also goes through the
 * exceptions, so that the list of unmade assets cannot keep names that have since been made.
 */
#include "playtest/code_names.h"

#include <fmt/core.h>

#include <algorithm>
#include <regex>
#include <sstream>

#include "platform/assets/asset_library.h"
#include "platform/system/strings.h"

namespace lark {
namespace {

constexpr std::string_view kSoundStarts[] = {"se_", "bgm_", "BGM_", "Trouble_"};
constexpr std::string_view kTemplateStarts[] = {"Monster/", "BG/", "BGOne/", "UI/", "Effect/", "Porp/"};

bool startsWithAny(std::string_view text, std::span<const std::string_view> starts) {
  return std::ranges::any_of(starts, [&](std::string_view start) { return text.starts_with(start); });
}

// The code names sounds without the prefix under which the library keeps them; template paths are
// already complete.
std::string assetPathOf(const std::string& name) {
  return startsWithAny(name, kSoundStarts) ? std::string(kSoundPrefix) + name : name;
}

// Up to its first placeholder, '#' for `numbered` or '{' for a format.
std::string stemOf(const std::string& name) { return name.substr(0, name.find_first_of("#{")); }

}  // namespace

std::vector<CodeName> codeNamesIn(const std::string& source, const std::string& file) {
  // Comments and character literals are matched too, so that quotes inside them are passed over.
  static const std::regex kToken(R"re(//.*|'(?:\\.|[^'\\])'|"((?:\\.|[^"\\])*)"\)?\s*(\+?))re");
  std::vector<CodeName> names;
  std::istringstream lines(source);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    // Spares lines without a literal the much slower regular expression.
    if (line.find('"') == line.npos) continue;
    for (std::sregex_iterator token(line.begin(), line.end(), kToken), end; token != end; ++token) {
      // Empty for a comment or a character literal, which therefore drops out at the next test.
      const std::string text = token->str(1);
      if (!startsWithAny(text, kSoundStarts) && !startsWithAny(text, kTemplateStarts)) continue;
      // Any sign of more to come makes a stem: `"Monster/" + id` by its plus, "BG/{}" by its
      // placeholder, "se_" by its ending. A plain "se_hit" must exist exactly so.
      const bool isStem = token->length(2) > 0 || text != stemOf(text) || text.ends_with('/') || text.ends_with('_');
      names.push_back({text, fmt::format("{}:{}", file, number), isStem});
    }
  }
  return names;
}

std::vector<std::string> unresolved(const std::vector<CodeName>& names, const std::vector<std::string>& unmade,
                                    const AssetLibrary& assets) {
  const auto exists = [&](const CodeName& name) {
    const std::string path = assetPathOf(name.text);
    return name.isStem ? !assets.paths(stemOf(path)).empty() : assets.has(path);
  };

  std::vector<std::string> problems;
  for (const CodeName& name : names) {
    if (exists(name) || std::ranges::count(unmade, name.text) > 0) continue;
    problems.push_back(fmt::format("{}: {}", name.place, unknownName("asset", assetPathOf(name.text), assets.paths())));
  }
  for (const std::string& text : unmade) {
    const auto named = std::ranges::find(names, text, &CodeName::text);
    // A name that the code uses is tested as the code uses it, stem or whole; one that the code
    // does not mention is tested as a whole path.
    if (exists(named != names.end() ? *named : CodeName{text})) {
      problems.push_back(fmt::format("'{}' exists, but is still listed in unmade_assets.txt", text));
    }
  }
  return problems;
}

}  // namespace lark
