/*
 * Loads a folder of YAML files, or a single text, into a library that answers by path. Files are
 * parsed on separate threads, but their entries are added on the calling thread, in path order. An
 * entry's bases are worked out when it is first asked for, and the expander keeps the result.
 * Captions are checked last, once all the entries are in, so that a bad row fails the load and not
 * a later lookup.
 */
#include "platform/assets/asset_library.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "platform/assets/expander.h"

namespace lark {
namespace {

namespace fs = std::filesystem;

// Sorted, since the order of a directory listing is not specified. A missing folder gives an empty
// list.
std::vector<fs::path> filesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ignored;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, ignored)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

// The keys of the caption table are short; as entries they stand under one prefix.
Data asCaptionEntries(const Data& table) {
  std::vector<Data::Entry> entries;
  for (const auto& [key, row] : table.entries()) {
    entries.push_back({Data::ofText(std::string(kCaptionPrefix) + key.asText(), key.origin()), row});
  }
  return Data::ofMap(std::move(entries), table.origin());
}

// Runs on a thread of its own; an exception thrown here comes out of the future's get().
Data readFile(const fs::path& path) {
  std::ifstream file(path);
  if (!file) throw AssetError(fmt::format("{}: can't be read", path.string()));
  std::ostringstream text;
  text << file.rdbuf();
  const Data entries = parseYaml(text.str(), path.string());
  return path.parent_path().filename() == "captions" ? asCaptionEntries(entries) : entries;
}

}  // namespace

AssetLibrary::AssetLibrary() : entries_(std::make_unique<Expander>()) {}

AssetLibrary::~AssetLibrary() = default;

std::shared_ptr<AssetLibrary> AssetLibrary::fromFolder(const std::string& folder) {
  // Parsing is most of the launch time, so the files are read side by side.
  std::vector<std::future<Data>> files;
  for (const fs::path& path : filesUnder(folder)) {
    if (path.extension() == ".yaml") files.push_back(std::async(std::launch::async, readFile, path));
  }
  if (files.empty()) throw AssetError(fmt::format("{}: no assets here", folder));

  // The constructor is private, so std::make_shared can't call it.
  std::shared_ptr<AssetLibrary> library(new AssetLibrary);
  library->folder_ = folder;
  for (std::future<Data>& file : files) library->entries_->addEntries(file.get());
  library->findPictures(folder + "/pictures");
  library->checkCaptions();
  return library;
}

std::shared_ptr<AssetLibrary> AssetLibrary::fromText(const std::string& yaml, const std::string& pictureFolder) {
  std::shared_ptr<AssetLibrary> library(new AssetLibrary);
  library->entries_->addEntries(parseYaml(yaml, "text.yaml"));
  library->findPictures(pictureFolder);
  library->checkCaptions();
  return library;
}

bool AssetLibrary::has(std::string_view path) const { return entries_->has(path); }

std::vector<std::string> AssetLibrary::paths(std::string_view prefix) const {
  std::vector<std::string> paths = entries_->paths();
  std::erase_if(paths, [&](const std::string& path) { return !path.starts_with(prefix); });
  return paths;
}

Data AssetLibrary::entry(const Data& path) const { return entries_->expanded(path); }

std::string AssetLibrary::pictureFile(std::string_view name) const {
  const auto found = pictures_.find(name);
  return found == pictures_.end() ? std::string() : found->second;
}

std::vector<std::string> AssetLibrary::pictureNames() const {
  std::vector<std::string> names;
  for (const auto& [name, file] : pictures_) names.push_back(name);
  return names;
}

const std::string& AssetLibrary::caption(std::string_view key, int language) const {
  // The row outlives the temporary Data, as the expander keeps the expanded entry. checkCaptions
  // made sure that it has at least one text, so row[0] exists. With two languages, 2 gives row[1],
  // while 0 and 3 give row[0].
  const std::span<const Data> row = entry(std::string(kCaptionPrefix).append(key)).items();
  const bool known = language >= 1 && language <= std::ssize(row);
  return row[known ? language - 1 : 0].asText();
}

void AssetLibrary::findPictures(const std::string& folder) {
  for (const fs::path& path : filesUnder(folder)) {
    if (path.extension() != ".svg" && path.extension() != ".png") continue;
    // A name keeps the first file found. As the files are sorted, ui/panel.png comes before
    // ui/panel.svg and wins.
    pictures_.try_emplace(path.lexically_relative(folder).replace_extension().generic_string(), path.string());
  }
}

void AssetLibrary::checkCaptions() const {
  // Without a list of languages each caption still needs exactly one text.
  const std::size_t languages = std::max<std::size_t>(1, entryOrNull("Settings/languages").items().size());
  for (const std::string& path : paths(kCaptionPrefix)) {
    const Data row = entry(path);
    if (row.items().size() != languages || std::ranges::count(row.items(), Data::Kind::Null, &Data::kind) > 0) {
      row.fail(fmt::format("'{}' needs a text for each of the {} languages", path, languages));
    }
    // Called for its check alone: asText throws if a text is a list or a map.
    for (const Data& text : row.items()) text.asText();
  }
}

}  // namespace lark
