/*
 * Runs the choice of a stage: pages of stage buttons, which of them are open, and the confirmation
 * asked before a stage starts. The arrow handlers only change PageNum and raise LvPageUpdate;
 * LevelPage does the drawing, from PageNum and the tab in ChapterNumIng. Opening a confirmation
 * turns the level buttons off, so each way of answering it has to turn them on again.
 */
#include <algorithm>
#include <span>

#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "core/widgets.h"
#include "frontend/button_on.h"
#include "frontend/interface_status.h"
#include "frontend/level_morvane.h"
#include "frontend/level_select.h"
#include "frontend/panel_level_up.h"
#include "onemode/bg_unit_one.h"
#include "onemode/boss_unit_one.h"
#include "platform/animation/animator.h"
#include "platform/script.h"
#include "platform/ui/button.h"
#include "publisher/velmo_game_demo.h"
#include "stage/bg_unit.h"

namespace lark {
namespace {

void offerArrow(Button& arrow, bool offered) {
  arrow.interactable = offered;
  arrow.object().setActive(offered);
}

void setStageOpen(Button& button, bool open) {
  button.interactable = open;
  button.object().get<LvAniImage>().showUnlocked(open);
}

void OKsUpdate(Button& button, LevelClearCode code) { button.object().get<LvAniImage>().showClearMarks(code); }

void openConfirmation(Object& panel) {
  buttonOn().Level_AllButton_No();
  panel.show();
  buttonOn().LEVEL_LvStart();
}

// The panel stays active for 0.6 seconds after the trigger, so its closing animation can be seen.
// The level buttons come back on before one of them is given the focus.
Sequence LvstartNo(Object& panel) {
  panel.get<Animator>().trigger("no");
  co_await Wait{0.6};
  buttonOn().Level_AllButton_Yes();
  panel.hide();
  buttonOn().focusStage(currentStage());
  setMenuLayer(UiStatus::Level);
}

}  // namespace

// --- Pages and buttons

void Game::LevelPage() {
  panellevelup->Button_SetActive();
  const std::span<const ObjectRef> pages =
      ChapterNumIng == 1 ? std::span<const ObjectRef>(firstTabPages) : secondTabPages;
  const int lastPage = static_cast<int>(pages.size());
  // The number may have been left by a tab with more pages: 5 on a tab of three becomes 3. Each
  // tab needs at least one page, since a clamp between 1 and 0 is undefined.
  PageNum = std::clamp(PageNum, 1, lastPage);

  showOnly(pages, PageNum - 1);
  setText(PagaNumText, PageNum);
  offerArrow(*Bullte_Lift, PageNum > 1);
  offerArrow(*Bullte_Right, PageNum < lastPage);
  if (PageNum < lastPage) {
    buttonOn().LEVEL_R();
  } else {
    buttonOn().LEVEL_L();
  }
}

// Showing the level select redraws its page, which would take the focus to an arrow.
void Game::focusAfterRedraw(Ref<Button> button) {
  focusOn(button);
  focusAfterRedraw_ = button;
}

void Game::ChapterUpdate() { showOnly(tabs, ChapterNumIng - 1); }

void Game::LevelOpen() {
  stageButtons[1]->interactable = true;
  // A stage opens once the one before it is won: with level_open_Num at 3, stages 2, 3 and 4 open.
  // Nothing is locked here, so after a loss of progress lockStageButtons must run first.
  for (int stage = 2; stage <= kStoryStages && stage - 1 <= level_open_Num; ++stage) {
    setStageOpen(*stageButtons[stage], true);
  }
}

void Game::lockStageButtons() {
  for (int stage = 2; stage <= kStoryStages; ++stage) setStageOpen(*stageButtons[stage], false);
}

void Game::OksUpdateAll() {
  for (int stage = 1; stage <= kStoryStages; ++stage) OKsUpdate(*stageButtons[stage], levels().clearCodes[stage]);
}

void Game::IsBulletLift() {
  PageNum = std::max(PageNum - 1, 1);
  LvPageUpdate = true;
}

void Game::IsBulletRight() {
  // The limit is the first tab's page count whichever tab is showing; LevelPage clamps again to
  // the tab in view.
  PageNum = std::min(PageNum + 1, static_cast<int>(firstTabPages.size()));
  LvPageUpdate = true;
}

// --- The start confirmation

void Game::OpenLvStartPanel() {
  VelmoGameDemo::VelmoGameDemo_->submitGameProgressPoint("进入关卡", std::to_string(LevelButtonOpenAniNum));
  openConfirmation(*LvStartYesOrNo_panel);
}

void Game::OpenLvStartPanel_One() { openConfirmation(*LvStartYesOrNo_panel_One); }

void Game::LvStartYes() {
  buttonOn().Level_AllButton_Yes();
  StartGame();
  LvStartYesOrNo_panel->hide();
}

void Game::LvStartYes_One() {
  buttonOn().Level_AllButton_Yes();
  StartGame();
  LvStartYesOrNo_panel_One->hide();
  bgUnit->bgunit_one->Init();
  bossUnit->bossunit_one->Init();
}

void Game::LvStartNo() {
  // The panel is still active while it closes, so a second press is caught by asking whether the
  // sequence is running.
  if (!LvStartYesOrNo_panel->isActiveSelf() || closingConfirmation_.running()) return;
  closingConfirmation_ = startTransition(LvstartNo(*LvStartYesOrNo_panel));
}

void Game::LvStartNo_One() {
  if (!LvStartYesOrNo_panel_One->isActiveSelf()) return;
  buttonOn().Level_AllButton_Yes();
  LvStartYesOrNo_panel_One->hide();
  setMenuLayer(UiStatus::LevelOne);
}

}  // namespace lark
