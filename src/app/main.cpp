/*
 * Reads the command line, loads the assets, opens the window and runs the game until the window's
 * loop returns. The options begin with usable defaults, the parser overwrites those the user
 * names, and play() builds everything from the result. Failures travel up as exceptions to run(),
 * which prints them and picks the exit code.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <future>
#include <iostream>
#include <random>
#include <stdexcept>

#include "app/components.h"
#include "app/edition.h"
#include "app/paths.h"
#include "platform/assets/asset_library.h"
#include "platform/assets/templates.h"
#include "platform/engine.h"
#include "platform/system/window.h"

namespace lark {
namespace {

constexpr int kFailed = 1;
// Covers an unknown edition name too, since that arrives as an AssetError.
constexpr int kBadUsageOrAssets = 2;

struct Options {
  std::string edition = "PC";
  std::string saveFile;
  std::string assetsFolder = defaultAssetsFolder();
  std::string frameLog;
  // Taken before the command line is parsed, so the times in the frame log include loading the
  // assets and opening the window.
  std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now();
};

// Reads the files and works out every template's entry, which the engine would otherwise do after the window opens.
std::shared_ptr<const AssetLibrary> readAssets(const std::string& folder) {
  std::shared_ptr<const AssetLibrary> assets = AssetLibrary::fromFolder(folder);
  for (const std::string& path : assets->paths()) {
    // Called for its effect alone, so that the work is done on the loading thread.
    if (isTemplatePath(path)) assets->entry(path);
  }
  return assets;
}

void play(const Options& options) {
  // Each takes about as long as the other, and they share nothing.
  std::future assets = std::async(std::launch::async, readAssets, options.assetsFolder);
  // Opened while the assets still load. The get() below waits for them and rethrows whatever the
  // loading threw.
  Window window("Larkspur");
  Engine engine({
      .assets = assets.get(),
      .components = &gameComponents(),
      .seed = std::random_device()(),
      .saveFile = options.saveFile.empty() ? defaultSaveFile() : options.saveFile,
      .headless = false,
      // Done while the advice is read, which also stops a broken template in the first seconds, and not in a battle
      // an hour later.
      .templateBuilding = EngineOptions::TemplateBuilding::alongTheWay,
  });
  // Has to come before the run, which launches the start scene.
  chooseEdition(options.edition);
  // Declared out here because the run holds a pointer to it. Without --frame-log it stays closed
  // and a null pointer is passed.
  std::ofstream frameLog;
  if (!options.frameLog.empty()) {
    frameLog.open(options.frameLog);
    if (!frameLog) throw std::runtime_error("can't write " + options.frameLog);
  }
  window.run(engine, {.out = frameLog.is_open() ? &frameLog : nullptr, .since = options.launched});
}

int complain(const std::exception& error, int exitCode) {
  std::cerr << "larkspur: " << error.what() << '\n';
  return exitCode;
}

int run(int argc, char** argv) {
  Options options;
  CLI::App app("Larkspur, a side-scrolling shooter.", "larkspur");
  app.add_option("--edition", options.edition, "The edition to play, such as Android")
      ->type_name("NAME")
      ->capture_default_str();
  app.add_option("--save", options.saveFile, "Save file, in place of the one in your data folder")->type_name("FILE");
  app.add_option("--assets", options.assetsFolder, "Assets folder, in place of the game's own")->type_name("DIR");
  app.add_option("--frame-log", options.frameLog,
                 "For measuring: writes, after each frame, the seconds since the launch and the frame's milliseconds")
      ->type_name("FILE");

  // The handlers go from the special to the general: CallForHelp derives from ParseError, so in
  // the other order --help would count as bad usage.
  try {
    app.parse(argc, argv);
    play(options);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
  } catch (const CLI::ParseError& error) {
    return complain(error, kBadUsageOrAssets);
  } catch (const AssetError& error) {
    return complain(error, kBadUsageOrAssets);
  } catch (const std::exception& error) {
    return complain(error, kFailed);
  }
  return 0;
}

}  // namespace
}  // namespace lark

int main(int argc, char** argv) { return lark::run(argc, argv); }
