#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "core/stages.h"
#include "platform/assets/data.h"
#include "playtest/headless_game.h"
#include "playtest/pilot/pilot.h"

namespace lark {

enum class ExitCode { Done, NotDone, BadUsage };

// What the command line asks for.
struct Request {
  std::vector<std::string> operands;
  HeadlessOptions game;
  // The limit, by `HeadlessGame::seconds`.
  std::optional<double> seconds;
  Pilot::Mode pilot = Pilot::Mode::Auto;
  int rival = 1;
  int lastStage = kStoryStages;
  int shots = 1000;
  bool draw = false;
  std::string outFile;

  std::istream& in;
  std::ostream& out;
  std::ostream& errors;
};

// The JSON object that ends a command's output.
struct Report {
  void add(std::string key, Data value) { more.push_back({Data::ofText(std::move(key)), std::move(value)}); }
  void add(std::string key, double number) { add(std::move(key), Data::ofNumber(number)); }
  // To three decimal places.
  void addRounded(std::string key, double number) { add(std::move(key), rounded(number)); }
  static Data rounded(double number);
  // Quits the game, and takes its faults, time and digest.
  void close(HeadlessGame& game);

  int faults = 0;
  double gameSeconds = 0;
  std::string digest;
  std::vector<Data::Entry> more;
};

// Each may also throw a UsageError or an AssetError. A fault in the report turns Done into NotDone.
ExitCode runCheck(const Request& request, Report& report);
ExitCode runStage(const Request& request, Report& report);
ExitCode runCampaign(const Request& request, Report& report);
ExitCode runMonkey(const Request& request, Report& report);
ExitCode runScript(const Request& request, Report& report);
ExitCode runSheet(const Request& request, Report& report);

// The whole program. `arguments` are without its name.
ExitCode runPlaytest(std::vector<std::string> arguments, std::istream& in, std::ostream& out, std::ostream& errors);

}  // namespace lark
