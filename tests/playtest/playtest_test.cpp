/*
 * Runs the playtest command inside the test process, with string streams for its input, output and
 * errors, and checks its exit codes and messages. The fixture writes a tiny asset folder of its
 * own, and run points the command at it and keeps what was printed in out and errors. Those two
 * are replaced by the next run, so a test reads them before it runs again. The last test needs no
 * fixture: it looks for asset names in a piece of source text and compares them with a small
 * library.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/assets/asset_library.h"
#include "platform/system/json.h"
#include "platform/system/strings.h"
#include "playtest/code_names.h"
#include "playtest/commands.h"
#include "scratch_folder.h"

namespace lark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

struct Playtest : testing::Test {
  Playtest() {
    // The leaf starts inactive on purpose: one script shows it, and another expects that a click
    // on it is refused.
    folder.write("assets/scene.yaml", R"(
Scene/start:
  children:
    old tree:
      Sprite: {height: 0.1}
      children: {leaf: {active: false}}
Effect/spark: {}
)");
  }

  ExitCode run(std::vector<std::string> arguments, const std::string& script = {}) {
    std::istringstream in(script);
    std::ostringstream outStream, errorStream;
    // Goes in front of the command word, so the tests pass just the command and its own options.
    arguments.insert(arguments.begin(), {"--assets", folder / "assets"});
    const ExitCode code = runPlaytest(arguments, in, outStream, errorStream);
    out = outStream.str();
    errors = errorStream.str();
    return code;
  }

  ScratchFolder folder;
  std::string out, errors;
};

TEST_F(Playtest, AScriptReadsAndChangesTheGame) {
  // In the output, "=" lines answer a get, lines that start with a time are the trace, and the
  // JSON summary closes it. Setting a component's field prints nothing, while setting a store
  // value leaves a trace line. The script gives spark only x and y, so the -7 in its position is
  // filled in by the command.
  const ExitCode code = run({"script", "-", "--trace", "--save", folder / "save.json"}, R"(
    # A comment.
    get "old tree" Sprite.height
    set "old tree" Sprite.pivot [0, 0.3]
    get "old tree" Sprite.pivot
    set "old tree" Sprite.enabled false
    get "old tree" Sprite.enabled
    get "old tree" children
    call leaf Object.show
    get leaf active
    wait 1.5
    spawn Effect/spark 1 2
    get spark position
    set store coins 12
    get time now)");
  EXPECT_EQ(code, ExitCode::Done) << errors;
  EXPECT_THAT(split(out, "\n"), ElementsAre("= 0.1", "= [0,0.3]", "= false", R"(= ["leaf"])", "= true",
                                            "1.500 spawn Effect/spark", "= [1,2,-7]", "1.500 store coins 12", "= 1.5",
                                            StartsWith(R"({"faults":0,"game_seconds":1.5,)")));

  // A separate run with the same save file: the 12 coins can have come only from there.
  run({"script", "-", "--save", folder / "save.json"}, "get store coins");
  EXPECT_THAT(out, StartsWith("= 12\n"));
}

TEST_F(Playtest, TheDigestFollowsTheTrace) {
  const auto digestOf = [&](const std::string& script) {
    // The whole output is parsed as one JSON object, so these scripts must not print anything, as
    // a get would, and --trace is left out.
    run({"script", "-"}, script);
    return JsonObject(out).text("digest");
  };
  EXPECT_EQ(digestOf("set store a 1"), digestOf("set store a 1"));
  EXPECT_NE(digestOf("set store a 1"), digestOf("set store a 2"));
}

TEST_F(Playtest, AScriptThatOutlastsItsLimitIsNotDone) {
  // A script that ends exactly at the limit still counts as done. The enormous wait has to be cut
  // off at the limit, not waited out.
  EXPECT_EQ(run({"script", "-", "--seconds", "1"}, "wait 1"), ExitCode::Done);
  EXPECT_EQ(run({"script", "-", "--seconds", "1"}, "wait 1e30"), ExitCode::NotDone);
}

TEST_F(Playtest, ABadScriptLineGetsOneClearLine) {
  // The lines are std::string because "wait 0\n" + line would not compile with two character
  // pointers.
  const std::pair<std::string, const char*> cases[] = {
      {"wiat 1", "did you mean 'wait'"},
      {"wait", "expected the seconds"},
      {"wait soon", "not 'soon'"},
      {"wait -1", "less than no time"},
      {"wait 1 2", "unexpected '2'"},
      {"press Retrun", "did you mean 'Return'"},
      {"button starr", "did you mean 'start'"},
      {"button leftx+", "unknown button"},
      {"click leaf", "not shown"},
      {"get laef active", "did you mean 'leaf'"},
      {"get leaf Sprite.height", "no component 'Sprite'"},
      {R"(get "old tree" Sprite.hieght)", "did you mean 'height'"},
      {R"(set "old tree" Sprite.height "tall")", "expected a number"},
      {"set store coins [1", "in JSON"},
      {"call leaf Object.show 1", "argument"},
      {"spawn Effect/spork 0 0", "did you mean 'Effect/spark'"},
  };
  for (const auto& [line, message] : cases) {
    // The harmless first line puts the bad one second, so the prefix "script:2: " also proves that
    // lines are counted. A single matcher in ElementsAre fails if the error runs to more than one
    // line.
    EXPECT_EQ(run({"script", "-"}, "wait 0\n" + line), ExitCode::BadUsage) << line;
    EXPECT_THAT(split(errors, "\n"), ElementsAre(AllOf(StartsWith("script:2: "), HasSubstr(message))));
  }
}

TEST_F(Playtest, ABadCommandLineGetsOneClearLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "no command"},
      {"dance", "dance"},
      {"script", "FILE"},
      {"script /no/such/file", "can't read"},
      {"script /", "can't read"},
      {"script - --loud", "--loud"},
      {"script - --fps 0", "--fps"},
      {"script - --seed many", "--seed"},
      {"script - --difficulty 4", "--difficulty"},
      {"script - --size 12", "--size"},
      {"script - --pilot bold", "--pilot"},
  };
  for (const auto& [line, message] : cases) {
    // The words are split at blanks, so an argument in this table can't contain one.
    const std::vector<std::string_view> words = split(line, " ");
    EXPECT_EQ(run({words.begin(), words.end()}), ExitCode::BadUsage) << line;
    EXPECT_THAT(split(errors, "\n"), ElementsAre(HasSubstr(message)));
  }
}

TEST_F(Playtest, CheckNamesEveryBrokenAsset) {
  folder.write("assets/pictures/torn.png", "PNG");
  folder.write("assets/pictures/blank.svg", R"(<svg width="8" height="8"></svg>)");
  // Each broken entry has a line to itself, so the expected line numbers 1 to 3 tell them apart.
  // One run has to name all five places, which it can't do if it stops at the first.
  folder.write("assets/more.yaml", "Effect/a: {Sprit: {}}\nEffect/b: {Sprite: {picture: 字}}\nSounds/se_x: {file: no}");
  EXPECT_EQ(run({"check"}), ExitCode::BadUsage);
  for (const char* place : {"more.yaml:1: ", "more.yaml:2: ", "more.yaml:3: ", "torn.png", "blank.svg"}) {
    EXPECT_THAT(errors, HasSubstr(place));
  }
}

TEST(CodeNames, MustExistOrBeListedAsUnmade) {
  const auto assets = AssetLibrary::fromText("{Sounds/se_hit: {}, BG/hill_1: {}, UI/made: {}}");
  const std::vector<CodeName> names = codeNamesIn(R"(play("se_hit"); play('"', "se_hti");  // "se_old"
    load("BG/hill" + n, "BG/hill_#", "BG/dale_{}");
    load("UI/later", "UI/made", "Other/thing");)",
                                                  "a.cpp");
  EXPECT_THAT(unresolved(names, {"UI/later", "UI/made"}, *assets),
              ElementsAre("a.cpp:1: unknown asset 'Sounds/se_hti'; did you mean 'Sounds/se_hit'?",
                          StartsWith("a.cpp:2: unknown asset 'BG/dale_{}'"), StartsWith("'UI/made' exists")));
}

}  // namespace
}  // namespace lark
