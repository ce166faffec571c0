/*
 * Looks captions up in the asset library by key and by a language number that counts the listed
 * names from 1.
 */
#include "platform/ui/captions.h"

#include "platform/assets/asset_library.h"

namespace lark {

Captions::Captions(const AssetLibrary& assets) : assets_(assets) {
  const Data names = assets.entryOrNull("Settings/languages");
  for (const Data& name : names.items()) languageNames_.push_back(name.asText());
  // If no name was read, one empty name keeps index 0 valid for languageName.
  if (languageNames_.empty()) languageNames_.emplace_back();
}

void Captions::setLanguage(int language) {
  language_ = language >= 1 && language <= std::ssize(languageNames_) ? language : 1;
}

std::string_view Captions::languageName() const { return languageNames_[language_ - 1]; }

const std::string& Captions::text(std::string_view key) const { return assets_.caption(key, language_); }

}  // namespace lark
