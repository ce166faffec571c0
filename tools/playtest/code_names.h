#pragma once

#include <string>
#include <vector>

namespace lark {

class AssetLibrary;

// A string literal in the code that is a sound's name or a template's path.
struct CodeName {
  std::string text;
  std::string place;  // "FILE:LINE"
  // The code completes it at run time, so only its beginning is known.
  bool isStem = false;
};

std::vector<CodeName> codeNamesIn(const std::string& source, const std::string& file);

// A line for each name that leads nowhere and is not among `unmade`, and for each of `unmade` that does exist.
std::vector<std::string> unresolved(const std::vector<CodeName>& names, const std::vector<std::string>& unmade,
                                    const AssetLibrary& assets);

}  // namespace lark
