/*
 * Turns a command line into one run and one closing line of JSON. runPlaytest has the parser fill
 * a Request, looks up the chosen entry in kCommands and hands it to run, which times it and
 * catches what it throws. The command puts its own figures into the Report, and lastLine adds the
 * ones common to all. The parser writes straight into the Request, so that has to exist before the
 * options are declared and stay in place while they are read.
 */
#include "playtest/commands.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <regex>

#include "platform/system/json.h"
#include "platform/system/strings.h"
#include "playtest/bench.h"

namespace lark {
namespace {

// The bench runs an Engine without a HeadlessGame, so there is nothing for Report::close to
// collect: faults are counted in the listener, and the game time is copied by hand.
ExitCode reportBench(const Request& request, Report& report) {
  const BenchResult result = runBench(request.shots, request.game.seed, [&](EventKind kind, std::string_view detail) {
    if (kind != EventKind::fault) return;
    ++report.faults;
    request.errors << "fault: " << detail << '\n';
  });
  report.gameSeconds = result.gameSeconds;
  report.add("ms_per_step", result.msPerStep);
  report.add("floor_ms_per_step", result.floorMsPerStep);
  report.add("overlaps", result.overlaps);
  report.add("floor_overlaps", result.floorOverlaps);
  return ExitCode::Done;
}

struct Command {
  const char* name;
  const char* operand;  // Null if it takes none. One that ends in "..." may be repeated.
  const char* summary;
  // May throw; run turns that into a message and BadUsage.
  ExitCode (*run)(const Request&, Report&);
};

constexpr Command kCommands[] = {
    {"check", nullptr, "Load every asset, and resolve every path and sound name in the code", runCheck},
    {"stage", "ID", "Have the pilot play stage 1-24, 101 or 1001, and return to the menu", runStage},
    {"campaign", nullptr, "Play the story from an empty save, through the menus and the shop, by input alone",
     runCampaign},
    {"monkey", nullptr, "Press, click and touch at random; fail on a fault, a dead end or lost progress", runMonkey},
    {"script", "FILE", "Run the lines of a script; - is the standard input", runScript},
    {"sheet", "PREFIX...", "Draw the templates whose paths start so, with the height of each view, to --out", runSheet},
    {"bench", nullptr, "Time the physics with --shots shots among a hundred monsters", reportBench},
};

// A longer frame would be cut short by the clock.
constexpr int kLowestFps = 10;
constexpr int kHighestFps = 1000;

void addCommand(CLI::App& app, const Command& command, Request& request) {
  // With fallthrough, the options of the whole program may also stand after the command's name, as
  // in `stage 3 --fps 60`.
  CLI::App* added = app.add_subcommand(command.name, command.summary)->fallthrough();
  if (!command.operand) return;
  // Cuts the name at the first dot: "PREFIX..." becomes "PREFIX", and "ID" stays as it is.
  CLI::Option* operand = added->add_option(std::string(split(command.operand, ".").front()), request.operands);
  operand->required();
  // The operands go into a list, which would otherwise accept several; the dots in the table are
  // what permits that.
  if (!std::string_view(command.operand).ends_with("...")) operand->expected(1);
}

// Accepts two to four digits a side without a leading zero, so 10 to 9999. The pattern has to
// match the whole text, and it also keeps std::stoi from failing or overflowing. "1280x720" gives
// 1280 and 720; "1280x0" is refused.
void readSize(const std::string& text, HeadlessOptions& game) {
  std::smatch match;
  if (!std::regex_match(text, match, std::regex("([1-9][0-9]{1,3})x([1-9][0-9]{1,3})"))) {
    throw CLI::ValidationError("--size", fmt::format("'{}' is not a size such as 1280x720", text));
  }
  game.width = std::stoi(match[1]);
  game.height = std::stoi(match[2]);
}

void addOptions(CLI::App& app, Request& request) {
  HeadlessOptions& game = request.game;
  // Has to come before the options, since each takes over these defaults when it is added. It
  // makes the help show the values that already stand in the Request.
  app.option_defaults()->always_capture_default();
  app.add_option("--seed", game.seed, "Seed of the random numbers");
  app.add_option("--fps", game.fps, "Frames a second")->check(CLI::Range(kLowestFps, kHighestFps));
  app.add_option("--difficulty", game.difficulty, "1 easy, 2 normal, 3 hard")->check(CLI::Range(1, 3));
  app.add_option("--edition", game.edition, "The edition to play, such as Android");
  app.add_option("--save", game.saveFile, "Save file; without one the store stays in memory");
  app.add_option("--assets", game.assetsFolder, "Assets folder")->check(CLI::ExistingDirectory);
  app.add_option("--seconds", request.seconds, "Limit, in game time")->check(CLI::Range(0.0, 1e9));
  const auto readPilot = [&request](const std::string& name) {
    // Whatever is not "idle" means Auto here; the check on the option lets no third word through.
    request.pilot = name == "idle" ? Pilot::Mode::Idle : Pilot::Mode::Auto;
  };
  app.add_option_function<std::string>("--pilot", readPilot, "idle only closes tips")
      ->check(CLI::IsMember({"auto", "idle"}));
  app.add_flag("--invulnerable", game.invulnerable, "The heroine loses no HP or lives");
  app.add_option("--rival", request.rival, "The rival's level in stage 101")->check(CLI::Range(1, 1000));
  app.add_option("--last-stage", request.lastStage, "Where the campaign stops")->check(CLI::Range(1, kStoryStages));
  app.add_option("--shots", request.shots, "Shots for bench")->check(CLI::Range(1, 1'000'000));
  app.add_option("--pictures", game.picturesFolder, "Folder that gets a PNG every 10 s");
  app.add_option_function<std::string>(
      "--size", [&game](const std::string& text) { readSize(text, game); }, "Size of the screen (1280x720)");
  app.add_option("--out", request.outFile, "The PNG that sheet writes");
  app.add_flag("--draw", request.draw, "Draw each frame of a stage as a window without a GPU does, and time it");
}

std::string lastLine(const Report& report, double wallSeconds) {
  // The command's own figures come first, in the order in which it added them; the common ones
  // follow.
  std::vector<Data::Entry> entries = report.more;
  entries.insert(entries.end(), {{Data::ofText("faults"), Data::ofNumber(report.faults)},
                                 {Data::ofText("game_seconds"), Report::rounded(report.gameSeconds)},
                                 {Data::ofText("wall_seconds"), Report::rounded(wallSeconds)},
                                 {Data::ofText("digest"), Data::ofText(report.digest)}});
  return toJson(Data::ofMap(std::move(entries)));
}

ExitCode run(const Command& command, const Request& request) {
  const auto start = std::chrono::steady_clock::now();
  Report report;
  // Stays so if the command throws. The closing line is still printed then, with whatever the
  // report held by that point.
  ExitCode code = ExitCode::BadUsage;
  try {
    code = command.run(request, report);
  } catch (const std::exception& error) {
    request.errors << "playtest: " << error.what() << '\n';
  }
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  request.out << lastLine(report, wall.count()) << '\n';
  // A command that calls itself done is not believed if faults were counted. Other codes pass
  // unchanged, so BadUsage is not softened to NotDone.
  return code == ExitCode::Done && report.faults > 0 ? ExitCode::NotDone : code;
}

}  // namespace

// Keeps three decimals: 16.66667 becomes 16667 and then 16.667.
Data Report::rounded(double number) { return Data::ofNumber(std::round(number * 1000) / 1000); }

// Quits first, so that faults raised on the way out are counted too. Faults and seconds add up if
// several games are closed into one report, but the digest is that of the last.
void Report::close(HeadlessGame& game) {
  game.quit();
  faults += game.faults();
  gameSeconds += game.seconds();
  digest = game.digest();
}

ExitCode runPlaytest(std::vector<std::string> arguments, std::istream& in, std::ostream& out, std::ostream& errors) {
  Request request{.in = in, .out = out, .errors = errors};
  bool tracing = false;
  CLI::App app("Runs the real game with no display, as fast as it can.", "playtest");
  // No command at all is let through here, so that the end of this function can answer with its
  // own hint about --help.
  app.require_subcommand(0, 1);
  addOptions(app, request);
  app.add_flag("--trace", tracing, "Print a line for each event");
  for (const Command& command : kCommands) addCommand(app, command, request);

  try {
    std::ranges::reverse(arguments);  // The parser takes them from the back.
    app.parse(arguments);
  } catch (const CLI::CallForHelp&) {
    // A call for help is itself a kind of ParseError, so it has to be caught first, or asking for
    // help would end as bad usage.
    out << app.help();
    return ExitCode::Done;
  } catch (const CLI::ParseError& error) {
    errors << "playtest: " << error.what() << '\n';
    return ExitCode::BadUsage;
  }

  // Set before the command runs, as commands take their game options from the request. With
  // --trace every event goes to `out`, faults included; without it only faults and log lines are
  // shown, on `errors`. The closing line goes to `out` either way.
  request.game.onEvent = [&](EventKind kind, const std::string& line) {
    if (tracing) {
      out << line << '\n';
    } else if (kind == EventKind::fault || kind == EventKind::log) {
      errors << line << '\n';
    }
  };
  for (const Command& command : kCommands) {
    // The parser allows one command at most, so the first match is the only one.
    if (app.got_subcommand(command.name)) return run(command, request);
  }
  errors << "playtest: no command given; --help lists them\n";
  return ExitCode::BadUsage;
}

}  // namespace lark
