/*
 * Plays whole menu journeys as text scripts and compares the printed answers in order. Each script
 * runs as a launch of its own, and the launches of one test share nothing but the save file in the
 * scratch folder, so a value that reaches the next launch must have been saved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/system/strings.h"
#include "playtest/commands.h"
#include "scratch_folder.h"

namespace lark {
namespace {

// Walks the real menus with playtest scripts, from a save whose opening is done.
struct MenuWalk : testing::Test {
  // Itself a launch that only writes the save. The folder already exists here, since members are
  // built before the constructor's body runs.
  MenuWalk() { answersTo("set store SAVE_FirstStartNum 1\nset store SAVE_score_Weapon 37"); }

  // What the script's `get` lines print. Each call is a new launch on the same save.
  std::vector<std::string> answersTo(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, errors;
    EXPECT_EQ(runPlaytest({"script", "-", "--save", folder / "save.json"}, in, out, errors), ExitCode::Done)
        << errors.str();
    // The lines below are views into this string, so it has to outlive the loop.
    const std::string printed = out.str();
    std::vector<std::string> answers;
    for (const std::string_view line : split(printed, "\n")) {
      if (line.starts_with("= ")) answers.emplace_back(line.substr(2));
    }
    return answers;
  }

  ScratchFolder folder;
};

using testing::ElementsAre;

TEST_F(MenuWalk, KeysAloneLeadIntoTheFirstStageAndBack) {
  // The score answers with its quotes because it is the text of a label. The time scale is 0 in
  // the pause and 1 again after leaving.
  EXPECT_THAT(answersTo(R"(
    wait 7
    # English, Play, Story
    press Return
    wait 0.5
    press Return
    wait 0.5
    press Return
    wait 0.5
    get Canvas Game.LanguageNum
    get PanelLevel/purse/score Label.text
    # 1-1, Start
    press Return
    wait 0.5
    press Return
    wait 4
    get LEVELUNIT LevelMorvane.UnitNum
    get PanelGame active
    press Escape
    wait 0.5
    get time scale
    # Past Controls and Volume
    press Down
    press Down
    press Down
    press Return
    wait 2.5
    get PanelLevel active
    get time scale)"),
              ElementsAre("1", R"("37")", "1", "true", "0", "true", "1"));
}

TEST_F(MenuWalk, ClicksAloneLeadIntoTheFirstStageAndBack) {
  // Stage 1-2 is still locked in this save, so clicking it opens no panel and the second answer is
  // false.
  EXPECT_THAT(answersTo(R"(
    wait 7
    click language_4
    wait 0.5
    click Login_Start
    wait 0.5
    click P_ModeSelection/story
    wait 0.5
    get Canvas Game.LanguageNum
    click BulletLevel1_2
    get LvStartYesOrNo_panel active
    click BulletLevel1_1
    wait 0.5
    click Level_LvStart
    wait 4
    get LEVELUNIT LevelMorvane.UnitNum
    click PanelGame/pause
    wait 0.5
    get time scale
    click Push_Tolevel
    wait 2.5
    get PanelLevel active
    get time scale)"),
              ElementsAre("4", "false", "1", "0", "true", "1"));
}

TEST_F(MenuWalk, TheLanguageChooserStartsOnTheLanguageOfTheLastLaunch) {
  // The first launch picks language 6. The second only confirms what the chooser offers.
  answersTo("wait 7\nclick language_6");
  EXPECT_THAT(answersTo("wait 7\npress Return\nget Canvas Game.LanguageNum"), ElementsAre("6"));
}

}  // namespace
}  // namespace lark
