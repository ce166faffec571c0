/*
 * Tries out the assets and gathers what is wrong as lines of text in Problems. runCheck makes an
 * engine around the library, then goes through entries, sounds and pictures, and last compares the
 * names found in the source with the assets and with the list of unmade ones. Checks go on after a
 * failure, so the lines are written and counted at the end, and a single line is enough to change
 * the exit code.
 */
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>

#include "app/components.h"
#include "platform/assets/asset_library.h"
#include "platform/assets/templates.h"
#include "platform/audio/sound_table.h"
#include "platform/render/picture_cache.h"
#include "platform/system/files.h"
#include "platform/system/strings.h"
#include "playtest/code_names.h"
#include "playtest/commands.h"
#include "playtest/project_folder.h"

namespace lark {
namespace {

namespace fs = std::filesystem;

constexpr float kTrialPixels = 64;

// Goes on past a broken asset, so that one run shows them all. A broken base is told once.
struct Problems {
  // Catches runtime errors only; any other exception ends the whole check.
  template <class Check>
  void attempt(Check check) {
    try {
      check();
    } catch (const std::runtime_error& error) {
      lines.insert(error.what());
    }
  }

  // A set keeps one copy of a message that several templates raise, and hands the lines back
  // sorted, so the output does not depend on the order of the checks.
  std::set<std::string> lines;
};

void checkEntries(const AssetLibrary& assets, Problems& problems) {
  for (const std::string& path : assets.paths()) {
    if (isTemplatePath(path)) problems.attempt([&] { loadTemplate(path); });
    // The entry itself is not needed; it is asked for so that a mistake in it throws.
    if (path.starts_with("Clip/")) problems.attempt([&] { assets.entry(path); });
    if (path.starts_with("Scene/")) problems.attempt([&] { Templates::current().buildScene(path); });
  }
}

void checkSounds(const AssetLibrary& assets, Problems& problems) {
  const SoundTable table(assets);
  for (const auto& [name, entry] : table.entries()) {
    if (!table.pathOf(entry).empty()) continue;
    const Data written = assets.entry(std::string(kSoundPrefix) + name);
    // Reported through the entry's own Data, whose failure is an exception like that of a broken
    // template, and so ends up among the same lines.
    problems.attempt([&] { written.fail(fmt::format("there is no sound file '{}'", entry.file)); });
  }
}

// After the templates, which is when the pictographs in use are known.
void checkPictures(const AssetLibrary& assets, Problems& problems) {
  PictureCache cache;
  const auto isBlank = [&](const std::string& name) {
    const Vec2 size = cache.sizeOf(name);
    // Scales the longer side to 64: a picture of 256 by 128 is drawn at 0.25, as 64 by 32. That is
    // enough to see whether anything shows.
    const Bitmap& bitmap = cache.picture(name, kTrialPixels / std::max(size.x, size.y));
    // Also true for a bitmap with no pixels at all, so a picture that yields nothing counts as
    // blank.
    return std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel == 0; });
  };
  for (const std::string& name : assets.pictureNames()) {
    if (isBlank(name)) problems.lines.insert(assets.pictureFile(name) + ": the picture is unreadable or blank");
  }
  for (const auto& used : assets.pictographsUsed()) {
    if (!isBlank(used.first)) continue;
    problems.attempt([&] { used.second.fail(fmt::format("the emoji font has no '{}'", used.first)); });
  }
}

std::vector<std::string> unmadeAssets() {
  // A list that cannot be read counts as empty, and then every unmade asset named in the code
  // turns up as a problem.
  const std::string list = readFile(inProject("tools/playtest/unmade_assets.txt")).value_or("");
  std::vector<std::string> names;
  for (const std::string_view line : split(list, "\n")) {
    if (!line.starts_with('#')) names.emplace_back(line);
  }
  return names;
}

std::vector<CodeName> namesInTheCode() {
  std::vector<CodeName> names;
  for (const fs::path& file : fs::recursive_directory_iterator(inProject("src"))) {
    if (file.extension() != ".cpp" && file.extension() != ".h") continue;
    // The place is given relative to the project, so lines read the same wherever the project
    // lies.
    const std::vector<CodeName> found = codeNamesIn(readFile(file).value_or(""), fs::relative(file, inProject("")));
    names.insert(names.end(), found.begin(), found.end());
  }
  return names;
}

}  // namespace

// The engine made here is not used by name below, but it has to live until the checks are over:
// loadTemplate and Templates::current() are handed no library and depend on the running engine.
ExitCode runCheck(const Request& request, Report& report) {
  const std::shared_ptr<const AssetLibrary> assets = sharedAssets(request.game.assetsFolder);
  // With no scene, so that a mistake in the start scene is one problem among the others.
  const Engine engine(
      {.assets = assets, .components = &gameComponents(), .scene = "", .listener = [](EventKind, std::string_view) {}});
  const std::vector<CodeName> names = namesInTheCode();
  const std::vector<std::string> unmade = unmadeAssets();

  Problems problems;
  checkEntries(*assets, problems);
  checkSounds(*assets, problems);
  checkPictures(*assets, problems);
  for (const std::string& line : unresolved(names, unmade, *assets)) problems.lines.insert(line);

  for (const std::string& line : problems.lines) request.errors << line << '\n';
  report.add("entries", assets->paths().size());
  report.add("pictures", assets->pictureNames().size() + assets->pictographsUsed().size());
  report.add("names_in_code", names.size());
  report.add("unmade", unmade.size());
  report.add("problems", problems.lines.size());
  // Problems give BadUsage rather than NotDone, unlike a campaign that was not won.
  return problems.lines.empty() ? ExitCode::Done : ExitCode::BadUsage;
}

}  // namespace lark
