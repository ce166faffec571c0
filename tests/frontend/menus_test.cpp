/*
 * Drives the title, the dialogs and the level select of a headless game and checks which panels
 * show, where the focus lands and what is saved. The tests mix real input with direct calls to the
 * menu's own methods, and the waits between them give panels time to open or close. Most level
 * select tests start from saved values, because progress, marks and the rival are worked out from
 * these on entry.
 */
#include "core/game.h"
#include "core/save_data.h"
#include "frontend/button_on.h"
#include "frontend/interface_status.h"
#include "frontend/language.h"
#include "frontend/level_select.h"
#include "frontend/login.h"
#include "level_select_fixture.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/captions.h"
#include "platform/ui/focus.h"
#include "platform/ui/rect.h"

namespace lark {
namespace {

using Status = Game::GAME_STATUS;

// The advice still shows at 5.9 seconds and the title at 6.2, but the login request comes later,
// by 6.7 seconds, and exactly once. The Chinese edition shows the age notice and no language
// chooser.
TEST(Title, FollowsTheAdviceAndThenAsksForTheLogin) {
  TestGame play({.edition = "PC_China", .stored = {{"SAVE_LanguageNum", 1}}});
  play.wait(5.9);
  EXPECT_TRUE(game().PanelAdvice->isActive());
  play.wait(0.3);
  EXPECT_TRUE(game().PanelReady->isActive());
  EXPECT_EQ(play.events.count(EventKind::request, "requestSdkLogin []"), 0);
  play.wait(0.5);
  EXPECT_EQ(play.events.count(EventKind::request, "requestSdkLogin []"), 1);

  EXPECT_EQ(captions().languageName(), "zh-cn");
  EXPECT_TRUE(Login::_login->Age8->isActive());
  EXPECT_FALSE(Login::_login->languageChooser->isActive());
}

TEST(Title, OutsideChinaTheChooserOffersTheSavedLanguageOrEnglish) {
  // A save without a language (0) and one with a number that is no language (99) both offer
  // English, while 4 offers Russian.
  for (const auto& [saved, offered] : {std::pair{0, "en"}, std::pair{4, "ru"}, std::pair{99, "en"}}) {
    TestGame play({.stored = {{"SAVE_LanguageNum", saved}}});
    play.wait(7);
    ASSERT_TRUE(Login::_login->languageChooser->isActive());
    play.press("Return");
    EXPECT_EQ(captions().languageName(), offered);
    // Confirming the offer also saves it, so the unusable 99 is replaced by the number of English.
    EXPECT_EQ(SaveData::get(SaveKey::LanguageNum), captions().language());
    EXPECT_FALSE(Login::_login->languageChooser->isActive());
  }
}

TEST(Title, ANewGameAsksForTheDifficultyAndSavesItsStartingValues) {
  TestGame play;
  play.reachTitle();
  Login& login = *Login::_login;
  login.StartInGame();
  EXPECT_TRUE(login.P_DifficultySelection->isActive());
  EXPECT_THAT(play.events.all(EventKind::request), testing::Contains(testing::HasSubstr("点击剧情模式")));

  // There is no difficulty 4, so the second call leaves the 3 chosen before it, and 3 is what gets
  // saved.
  login.DL(3);
  login.DL(4);
  login.DL_startgame();
  EXPECT_EQ(game().status, Status::FirstStart);
  EXPECT_EQ(SaveData::get(SaveKey::DL), 3);
  EXPECT_EQ(SaveData::get(SaveKey::score_Weapon), 10);
  EXPECT_EQ(SaveData::get(SaveKey::Bullet02Num), 3);
  EXPECT_EQ(SaveData::get(SaveKey::Le24), 111);
}

TEST(Title, CancelClosesADialogAndGoesBackToItsButton) {
  TestGame play;
  play.reachTitle();
  play.wait(0.5);
  Login& login = *Login::_login;
  login.OpenP_DelSave();
  login.OpenP_DelSave_Ok();
  // Escape does nothing while the confirmation lies on top. It has to be closed by its own method
  // before Escape can close the dialog beneath it.
  play.press("Escape");
  EXPECT_TRUE(login.P_DelSave_Ok->isActive());

  login.CloseP_DelSave_Ok();
  play.press("Escape");
  EXPECT_FALSE(login.P_DelSave->isActive());
  EXPECT_EQ(focus().selected(), buttonOn().Login_DelSave);
}

TEST(Title, TheModeChoiceClosesOnTheControllersCancelAndNotOnEscape) {
  TestGame play;
  play.reachTitle();
  play.wait(0.5);
  Login& login = *Login::_login;
  login.OpenModeSelection();
  play.press("Escape");
  EXPECT_TRUE(login.P_ModeSelection->isActive());
  EXPECT_EQ(menuLayer(), UiStatus::ModeSelection);

  // A press is two events, the value 1 for down and 0 for up, each with a frame in which the menu
  // can see it.
  for (const float value : {1.0f, 0.0f}) {
    input().feed(ControllerEvent{"b", value});
    play.frame();
  }
  EXPECT_FALSE(login.P_ModeSelection->isActive());
  EXPECT_EQ(menuLayer(), UiStatus::Login);
}

TEST(Languages, AMissingVariantFallsBackToEnglish) {
  Object english("english"), russian("russian");
  // The variants stand in the order of the languages, with two left empty. Japanese is among those
  // without a variant of its own.
  const LanguageVariants variants{english, {}, {}, russian};
  EXPECT_EQ(variantFor(variants, UILanguage::ru_RU).get(), &russian);
  EXPECT_EQ(variantFor(variants, UILanguage::ja_JP).get(), &english);
  EXPECT_EQ(variantFor(variants, UILanguage::Unchosen).get(), &english);
  // A number past the last language gives nothing at all, not even English.
  EXPECT_FALSE(variantFor(variants, static_cast<UILanguage>(8)));
}

// Whether every corner of `beneath` lies under the page or under its heading, so that none of it shows half.
bool hides(const Object& page, const Object& heading, const Object& beneath) {
  const Area box = areaOf(beneath);
  // The point is taken into the cover's own space, so the test holds however the cover is placed
  // or scaled. Growing the area by one unit forgives rounding at the edges.
  const auto covered = [&](Vec3 point, const Object& cover) {
    const Vec3 local = cover.toLocal(point);
    return areaOf(cover).grown(Vec2{1}).contains({local.x, local.y});
  };
  // Each corner may lie under either cover, so the page can hide the lower ones while the heading
  // hides the upper.
  for (const Vec2 corner : {box.min, box.max, Vec2{box.min.x, box.max.y}, Vec2{box.max.x, box.min.y}}) {
    const Vec3 point = beneath.placement().point({corner, 0});
    if (!covered(point, page) && !covered(point, heading)) return false;
  }
  return true;
}

TEST(Dialogs, APageOpenedOverAPanelHidesItHeadingAndAll) {
  LevelSelect play;
  play.startFirstStage();
  play.press("Escape");
  play.wait(0.3);
  // The pause panel has two pages that open over it, and Escape closes each before the next is
  // opened.
  for (const auto& [opener, page] :
       {std::pair{"PanelPush/volume", "volume_page"}, std::pair{"PanelPause_Joy", "Joy"}}) {
    play.choose(opener);
    play.wait(0.3);
    for (const char* beneath : {"PanelPush", "PanelPush/heading"}) {
      EXPECT_TRUE(hides(play[page], play[std::string(page) + "/heading"], play[beneath])) << page << " " << beneath;
    }
    play.press("Escape");
    play.wait(0.3);
  }

  // The other panel with a page over it belongs to the level select, so the battle has to be left
  // first.
  play.choose("Push_Tolevel");
  play.wait(2.5);
  game().TouchStartButton_LevelOne();
  play.wait(0.5);
  game().OpenLvStartPanel_One();
  play.wait(0.5);
  for (const char* beneath : {"PanelLevelOne/paper", "PanelLevelOne/heading"}) {
    EXPECT_TRUE(hides(play["LvStartYesOrNo_panel_One"], play["LvStartYesOrNo_panel_One/heading"], play[beneath]))
        << beneath;
  }
}

TEST(LevelSelectScreen, OpensOneStageBeyondThoseWonAndMarksTheirDifficulties) {
  // With two stages won, stages 1 to 3 can be chosen. The value 212 lights the first and third
  // marks and leaves the middle one dark, and 999 lights none.
  LevelSelect play({{"SAVE_level_open_Num", 2}, {"SAVE_Le01", 212}, {"SAVE_Le02", 999}});
  EXPECT_EQ(focus().selected(), game().stageButtons[1]);
  // The buttons are indexed by stage number, so counting starts at 1.
  for (int stage = 1; stage <= kStoryStages; ++stage) {
    EXPECT_EQ(game().stageButtons[stage]->interactable, stage <= 3) << stage;
  }
  const auto marksOf = [](int stage) {
    std::vector<bool> shown;
    for (const ObjectRef& mark : game().stageButtons[stage]->object().get<LvAniImage>().clearMarks) {
      shown.push_back(mark->isActive());
    }
    return shown;
  };
  EXPECT_THAT(marksOf(1), testing::ElementsAre(true, false, true));
  EXPECT_THAT(marksOf(2), testing::Each(false));
}

TEST(LevelSelectScreen, TheSecondTabOpensAfterTheFirstEndingAndHasTwoPages) {
  // With 14 stages won the second tab refuses and the page with stage 13 stays. With 15 won it
  // opens and shows the page with stage 22.
  for (const auto& [stagesWon, stageShown] : {std::pair{14, 13}, std::pair{15, 22}}) {
    LevelSelect play({{"SAVE_level_open_Num", stagesWon}});
    for (int i = 0; i < 3; ++i) game().IsBulletRight();
    Level_Chapter::_Level_Chapter->TouchChapter02();
    play.wait(0.1);
    // These stages lie on different pages, so exactly one of their buttons may be active.
    for (const int first : {1, 7, 13, 16, 22}) {
      EXPECT_EQ(game().stageButtons[first]->object().isActive(), first == stageShown) << first;
    }
    // The last page of the tab is showing in both cases, so the right arrow is gone and the focus
    // is on the left one.
    EXPECT_FALSE(game().Bullte_Right->object().isActive());
    EXPECT_EQ(focus().selected(), game().Bullte_Lift);
  }
}

TEST(LevelSelectScreen, TheRivalWaitsUntilSheIsStrongEnough) {
  // Only the skill level differs between the two runs. At 1 the rival stays hidden and her level
  // in the game is 0 although the save says 2; at 2 she appears with the saved level.
  for (const auto& [skillLevel, offered] : {std::pair{1, false}, std::pair{2, true}}) {
    LevelSelect play({{"SAVE_LokiLVSave", 2}, {"SAVE_HpLevel", 4}, {"SAVE_Skill04_level", skillLevel}});
    EXPECT_EQ(Level_EnemyHeroButton::_EHButton->LOKI->isActive(), offered);
    EXPECT_EQ(game().LokiLV, offered ? 2 : 0);
  }
}

TEST(LevelSelectScreen, EachPressOfCancelClosesOneLayer) {
  LevelSelect play({{"SAVE_level_open_Num", 2}});
  game().stageButtons[3]->click();
  play.wait(0.5);
  ASSERT_TRUE(game().LvStartYesOrNo_panel->isActive());

  play.press("Escape");
  play.wait(0.7);
  EXPECT_FALSE(game().LvStartYesOrNo_panel->isActive());
  EXPECT_EQ(game().status, Status::Level);
  // Closing the panel gives the focus back to the stage it was opened from, not to the first one.
  EXPECT_EQ(focus().selected(), game().stageButtons[3]);

  play.press("Escape");
  EXPECT_EQ(game().status, Status::Ready);
  EXPECT_EQ(menuLayer(), UiStatus::Login);
}

}  // namespace
}  // namespace lark
