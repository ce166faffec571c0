/*
 * Runs a script against one headless game, a command to a line. runLines wraps each line of text
 * in a Line, and runLine looks its first word up in `kVerbs`; the verb's function takes the
 * remaining words itself and acts on the game. Whatever is wrong with a line is thrown, caught in
 * runLines and reported with the script's name and line number, and the script stops there. The
 * time limit is looked at after each line, and a long wait also watches it.
 */
#include <fmt/core.h>

#include <cmath>
#include <fstream>
#include <iostream>

#include "core/stages.h"
#include "platform/assets/asset_library.h"
#include "platform/assets/templates.h"
#include "platform/script.h"
#include "platform/system/bridge.h"
#include "platform/system/json.h"
#include "platform/system/store.h"
#include "playtest/commands.h"
#include "playtest/members.h"
#include "playtest/script_words.h"

namespace lark {
namespace {

constexpr float kPlayPlaneZ = -7;

// What one line of a script works with.
struct Line {
  // Both are borrowed and have to outlive the line.
  const Request& request;
  HeadlessGame& game;
  ScriptWords words;

  // A template's path gives the template.
  Object& object(const std::string& path) const { return assets().has(path) ? loadTemplate(path) : game[path]; }
  bool outOfTime() const { return request.seconds && game.seconds() > *request.seconds; }
};

void runWait(Line& line) {
  const double seconds = line.words.number("the seconds");
  if (seconds < 0) throw UsageError("can't wait for less than no time");
  // Ends early when the script's time is up, so that a long wait can't overrun it.
  line.game.waitUntil([&] { return line.outOfTime(); }, seconds);
}

void runStage(Line& line) {
  const double id = line.words.number("a stage");
  // Negative ids pass as far as -kRunStage, while 2.5 is refused. Checked before the cast, which
  // is undefined for a number that no int can hold.
  if (id != std::floor(id) || std::abs(id) > kRunStage) throw UsageError(fmt::format("there is no stage {}", id));
  line.game.startStage(static_cast<int>(id), {}, line.request.rival);
}

Data storedValue(const std::string& key) {
  // A key that isn't there gives an empty value instead of the exception that at() would throw.
  return store().has(key) ? Data::ofNumber(store().values().at(key)) : Data();
}

Data timeValue(const std::string& name) {
  if (name == "scale") return writeValue(gameClock().scale());
  // To four decimals: 12.345678 comes out as 12.3457.
  if (name == "now") return Data::ofNumber(std::round(gameClock().now() * 1e4) / 1e4);
  throw UsageError(fmt::format("expected 'scale' or 'now', not '{}'", name));
}

void runGet(Line& line) {
  const std::string path = line.words.name("a path");
  const std::string name = line.words.name("what to get");
  // Checked here as well as in runLine, so that a line with a word too many prints no answer.
  line.words.expectEnd();
  // These two words come first, so an object can't be reached under the bare path "store" or
  // "time".
  const Data value = path == "store"  ? storedValue(name)
                     : path == "time" ? timeValue(name)
                                      : getMember(line.object(path), name);
  line.request.out << "= " << toJson(value) << '\n';
}

void runSet(Line& line) {
  const std::string path = line.words.name("a path");
  const std::string name = line.words.name("what to set");
  const Data value = line.words.value("a value");
  if (path == "store") return store().setNumber(name, value.asNumber());
  setMember(line.object(path), name, value);
}

// Reads all the arguments before it calls, so a malformed one means no call at all.
void runCall(Line& line) {
  Object& object = line.object(line.words.name("a path"));
  const std::string method = line.words.name("a method");
  std::vector<Data> arguments;
  while (!line.words.atEnd()) arguments.push_back(line.words.value("an argument"));
  callMember(object, method, arguments);
}

void runSpawn(Line& line) {
  Object& source = loadTemplate(line.words.name("a template"));
  const double x = line.words.number("x");
  const double y = line.words.number("y");
  spawnAt(source, Vec3(x, y, kPlayPlaneZ));
}

// Delivered at once, since a script is always between two frames.
void runMessage(Line& line) {
  const std::string handler = line.words.name("a handler");
  // The rest goes out as it stands, with its quotes and inner spaces, and may be empty.
  bridge().post(handler, std::string(line.words.rest()));
  bridge().deliverMessages();
}

struct Verb {
  std::string_view name;
  void (*run)(Line&);
};

// A verb must take all its words, for runLine refuses what is left. The lambdas capture nothing,
// which is what lets them turn into plain function pointers.
constexpr Verb kVerbs[] = {
    {"wait", runWait},
    {"press", [](Line& line) { line.game.press(line.words.lastName("a key")); }},
    {"hold", [](Line& line) { line.game.hold(line.words.lastName("a key")); }},
    {"release", [](Line& line) { line.game.release(line.words.lastName("a key")); }},
    {"button", [](Line& line) { line.game.pressButton(line.words.lastName("a controller's button")); }},
    {"click", [](Line& line) { line.game.click(line.words.lastName("a path")); }},
    {"stage", runStage},
    {"get", runGet},
    {"set", runSet},
    {"call", runCall},
    {"spawn", runSpawn},
    {"message", runMessage},
    {"picture", [](Line& line) { line.game.picture(line.words.lastName("a file")); }},
};

void runLine(Line& line) {
  if (line.words.atEnd()) return;
  const std::string name = line.words.name("a command");
  // Only a first word that begins with # makes a comment; after a command, # is a word like any
  // other.
  if (name.starts_with('#')) return;
  std::vector<std::string> known;
  for (const Verb& verb : kVerbs) {
    if (verb.name == name) {
      verb.run(line);
      // Comes after the verb has run: `set` with a word too many has already set its value when
      // the error is raised.
      return line.words.expectEnd();
    }
    known.emplace_back(verb.name);
  }
  throw UsageError(unknownName("command", name, known));
}

ExitCode runLines(const Request& request, HeadlessGame& game, std::istream& script, const std::string& file) {
  std::string text;
  for (int number = 1; std::getline(script, text); ++number) {
    // The words are views into `text`, so the Line must be gone before the next getline overwrites
    // it.
    Line line{request, game, ScriptWords(text)};
    const auto stop = [&](ExitCode code, std::string_view why) {
      request.errors << fmt::format("{}:{}: {}\n", file, number, why);
      return code;
    };
    try {
      runLine(line);
    } catch (const std::exception& error) {
      // Any exception ends up here, also one thrown by the game, and counts as bad usage.
      return stop(ExitCode::BadUsage, error.what());
    }
    if (line.outOfTime()) return stop(ExitCode::NotDone, "out of time");
    // Whoever pipes lines in can read each answer before sending the next line.
    request.out.flush();
  }
  return ExitCode::Done;
}

}  // namespace

ExitCode runScript(const Request& request, Report& report) {
  const std::string& file = request.operands.front();
  const bool piped = file == "-";
  std::ifstream opened;
  if (!piped) {
    opened.open(file);
    opened.peek();  // A folder opens, and fails only when it is read.
    // An empty file gets through, since reaching the end doesn't count as failing; it is a script
    // with nothing to do.
    if (opened.fail()) throw UsageError(fmt::format("can't read the script {}", file));
  }

  HeadlessGame game(request.game);
  const ExitCode code = runLines(request, game, piped ? request.in : opened, piped ? "script" : file);
  // Reached after a failed line too, since runLines returns a code for it instead of throwing.
  report.close(game);
  return code;
}

}  // namespace lark
