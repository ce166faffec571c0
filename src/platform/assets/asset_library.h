#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/data.h"

namespace lark {

class Expander;

// Everything under an assets folder: the entries of its YAML files by path, its pictures and its captions. Nothing
// in it depends on a running game, so one library can serve many launches.
class AssetLibrary {
 public:
  // Both throw an AssetError for files that can't be read.
  static std::shared_ptr<AssetLibrary> fromFolder(const std::string& folder);
  static std::shared_ptr<AssetLibrary> fromText(const std::string& yaml, const std::string& pictureFolder = {});
  ~AssetLibrary();

  const std::string& folder() const { return folder_; }

  bool has(std::string_view path) const;
  // Sorted. The prefix stays part of each path.
  std::vector<std::string> paths(std::string_view prefix = {}) const;
  // With its bases, parameters and rows worked out. An unknown path throws.
  Data entry(const Data& path) const;
  Data entry(std::string_view path) const { return entry(Data::ofText(std::string(path))); }
  Data entryOrNull(std::string_view path) const { return has(path) ? entry(path) : Data(); }

  // "ui/panel" is pictures/ui/panel.svg or .png. Empty if there is no such file.
  std::string pictureFile(std::string_view name) const;
  std::vector<std::string> pictureNames() const;
  // Those that the entries read so far name, each with the first place where it does.
  const std::map<std::string, Data>& pictographsUsed() const { return pictographs_; }
  void notePictograph(const Data& name) const { pictographs_.emplace(name.asText(), name); }

  // `language` counts the columns of "Settings/languages" from 1; any other number gives the first.
  const std::string& caption(std::string_view key, int language) const;

  // What `make` gives for this very piece of data, made once however many templates share it.
  template <class T, class Make>
  std::shared_ptr<const T> shared(const Data& source, Make make) const {
    static constexpr char kType = 0;
    Made& made = made_[{source.identity(), &kType}];
    if (!made.value) made = {source, std::make_shared<const T>(make())};
    return std::static_pointer_cast<const T>(made.value);
  }

 private:
  struct Made {
    Data source;
    std::shared_ptr<const void> value;
  };

  AssetLibrary();
  void findPictures(const std::string& folder);
  void checkCaptions() const;

  std::string folder_;
  std::unique_ptr<Expander> entries_;
  std::map<std::string, std::string, std::less<>> pictures_;
  mutable std::map<std::string, Data> pictographs_;
  mutable std::map<std::pair<const void*, const void*>, Made> made_;
};

inline constexpr std::string_view kCaptionPrefix = "Caption/";
inline constexpr std::string_view kSoundPrefix = "Sounds/";

}  // namespace lark
