/*
 * Draws the level select: the screen, its stage buttons, the two chapter tabs and the rival's
 * button. PanelLevel derives from the stages opened how many tabs are available and stores it in
 * game().ChapterNum; the tab handlers read that and record the selected tab in ChapterNumIng. They
 * also raise update flags on the game rather than redraw the stages themselves. The rival's button
 * works on its own, from the heroine's upgrades and the saved rival level.
 */
#include "frontend/level_select.h"

#include <algorithm>

#include "core/game.h"
#include "core/widgets.h"
#include "frontend/interface_status.h"
#include "hero/player.h"
#include "platform/animation/animator.h"
#include "platform/script.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace lark {

namespace {

using Look = Button_chapter::Look;

constexpr int kRivalLevels = 4;
// Each of the rival's levels asks for this many more of the upgrades below.
constexpr int kUpgradesPerRivalLevel = 3;
// Weapon and skill time upgrades are left out, so buying them brings the rival no closer.
constexpr Upgrade kUpgradesThatCount[] = {Upgrade::Hp,      Upgrade::Sp,      Upgrade::Skill01,
                                          Upgrade::Skill02, Upgrade::Skill03, Upgrade::Skill04};

}  // namespace

// --- The screen

void PanelLevel::describe(Schema& s) {
  FIELDS(s, Btn_tips_lieri, dialogs);
  s.field("DLimage_easy", difficultyBadges[rowOf(Difficulty::Easy)]);
  s.field("DLimage_nomarl", difficultyBadges[rowOf(Difficulty::Normal)]);
  s.field("DLimage_hard", difficultyBadges[rowOf(Difficulty::Hard)]);
  METHODS(s, DLimageUpdate);
}

void PanelLevel::onEnable() {
  Level_Chapter& tabs = *Level_Chapter::_Level_Chapter;
  const bool secondTabOpen = game().level_open_Num >= kFirstEndingStage;
  // Must be set before either tab handler runs, because both read it to tell whether the second
  // tab is open.
  game().ChapterNum = secondTabOpen ? 2 : 1;
  // The tab last selected comes back, but the second only while it is open; otherwise the first is
  // selected.
  if (secondTabOpen && game().ChapterNumIng == 2) {
    tabs.TouchChapter02();
  } else {
    tabs.TouchChapter01();
  }
  setShown(Btn_tips_lieri, !secondTabOpen);
  setText(game().uiScore2_weapon, game().score_Weapon);
  DLimageUpdate();
  game().OksUpdateAll();
}

// A logout can take the player to the title with one of them open, and it must not stay over the title.
void PanelLevel::onDisable() {
  for (const ObjectRef& dialog : dialogs) setShown(dialog, false);
}

void PanelLevel::onFrame(float /*dt*/) {
  if (takeCancel(UiStatus::Level)) game().READY_PLANE();
}

void PanelLevel::DLimageUpdate() {
  // With no difficulty chosen the badges stay as they were, and no invalid row is used as an
  // index.
  if (isChosen(game().DL)) showOnly(difficultyBadges, rowOf(game().DL));
}

// --- Stage buttons

void LvAniImage::describe(Schema& s) {
  FIELDS(s, AniImage, LvButtonIsOk);
  s.field("OK_easy", clearMarks[rowOf(Difficulty::Easy)]);
  s.field("OK_nomarl", clearMarks[rowOf(Difficulty::Normal)]);
  s.field("OK_hard", clearMarks[rowOf(Difficulty::Hard)]);
}

void LvAniImage::showUnlocked(bool unlocked) { AniImage->setEnabled(unlocked); }

void LvAniImage::showClearMarks(LevelClearCode code) {
  for (const Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
    // An invalid code, such as the 0 of a stage never saved, counts as not won, so all three marks
    // are hidden.
    setShown(clearMarks[rowOf(difficulty)], isWonOn(code, difficulty));
  }
}

// --- Tabs

void Button_chapter::describe(Schema& s) {
  FIELDS(s, xuanzhong, xuanzhong_tu, weixuanzhong, weixuanzhong_tu, weijiesuo, weijiesuo_tu, ChapterName);
}

void Button_chapter::show(Look look, bool interactable) {
  object().get<Button>().interactable = interactable;
  // The look serves as an index, so both arrays must keep the order of the Look enum: Selected 0,
  // Unselected 1, Locked 2.
  showOnly(std::array{xuanzhong, weixuanzhong, weijiesuo}, static_cast<int>(look));
  showOnly(std::array{xuanzhong_tu, weixuanzhong_tu, weijiesuo_tu}, static_cast<int>(look));
  setShown(ChapterName, look != Look::Locked);
}

void Level_Chapter::describe(Schema& s) {
  FIELDS(s, Chapter01, Chapter02);
  METHODS(s, TouchChapter01, TouchChapter02, OpenChapter02, CloseChapter02);
}

void Level_Chapter::TouchChapter01() {
  const bool secondTabOpen = game().ChapterNum >= 2;
  Chapter01->show(Look::Selected, true);
  Chapter02->show(secondTabOpen ? Look::Unselected : Look::Locked, secondTabOpen);
  game().ChapterNumIng = 1;
  game().ChapterCanUpdate = game().LvPageUpdate = true;
}

void Level_Chapter::TouchChapter02() {
  // Raised even if the tab is locked, whereas ChapterCanUpdate is raised only when the tab is
  // really selected.
  game().LvPageUpdate = true;
  if (game().ChapterNum < 2) return;
  Chapter01->show(Look::Unselected, true);
  Chapter02->show(Look::Selected, true);
  game().ChapterNumIng = 2;
  game().ChapterCanUpdate = true;
}

// Changes the look alone. ChapterNum must also reach 2 before TouchChapter02 will select the tab.
void Level_Chapter::OpenChapter02() { Chapter02->show(Look::Unselected, true); }

// Uses the Unselected look, not Locked, so the chapter's name stays visible while the button can't
// be pressed.
void Level_Chapter::CloseChapter02() { Chapter02->show(Look::Unselected, false); }

// --- The rival

void Level_EnemyHeroButton::describe(Schema& s) {
  FIELDS(s, LOKI, LokiLV_Text, LokiOpenLvNum);
  METHODS(s, ButtonStart);
}

void Level_EnemyHeroButton::onEnable() {
  // Copied first, since ButtonStart reads the level from this field.
  LokiOpenLvNum = game().LokiLVSave;
  ButtonStart();
}

// Never hides the button: the rival's defeat does that.
void Level_EnemyHeroButton::ButtonStart() {
  int strength = 0;
  for (const Upgrade upgrade : kUpgradesThatCount) strength += heroine().levels[upgrade];
  // A level of 0 counts as the first.
  const int level = std::max(LokiOpenLvNum, 1);
  // Level 2 asks for 2 * 3 = 6 upgrades in total, however they are spread. Past level 4, or below
  // the needed total, nothing changes, and LokiLV keeps its value.
  if (level > kRivalLevels || strength < level * kUpgradesPerRivalLevel) return;
  game().LokiLV = level;
  setText(LokiLV_Text, level);
  LOKI->show();
}

}  // namespace lark
