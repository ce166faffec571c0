#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/system/service.h"

namespace lark {

class AssetLibrary;

// The caption table in the player's language. Labels follow a change at once.
class Captions : public Service<Captions> {
 public:
  explicit Captions(const AssetLibrary& assets);

  // Counts the columns of "Settings/languages" from 1. Any other number chooses the first.
  int language() const { return language_; }
  void setLanguage(int language);
  // The column's name, such as "zh-cn".
  std::string_view languageName() const;

  const std::string& text(std::string_view key) const;

 private:
  const AssetLibrary& assets_;
  std::vector<std::string> languageNames_;
  int language_ = 1;
};

inline Captions& captions() { return Captions::current(); }

}  // namespace lark
