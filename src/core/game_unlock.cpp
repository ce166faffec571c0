/*
 * Plays the unlock animation on the level select after a first clear. LevelButtonOpenAni checks
 * that the clear is new, records it, holds the buttons and awaits one of three courses: the second
 * tab opens, the last stage is only cheered, or the next stage opens. The helpers turn pages
 * through PageNum and LvPageUpdate, then wait between steps.
 */
#include "core/game.h"
#include "core/widgets.h"
#include "frontend/button_on.h"
#include "frontend/level_select.h"
#include "platform/animation/animator.h"
#include "platform/script.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace lark {
namespace {

constexpr int kFirstStageWithCheer = 3;

LvAniImage& cardOf(int stage) { return game().stageButtons[stage]->object().get<LvAniImage>(); }

void cheer(int stage, bool on) {
  // Cards of stages 1 and 2 are left alone.
  if (stage >= kFirstStageWithCheer) cardOf(stage).LvButtonIsOk->setEnabled(on);
}

void reveal(int stage, bool on) { cardOf(stage).AniImage->object().get<Animator>().setEnabled(on); }

void turnToPageOf(Game& game, int stage) {
  game.PageNum = pageOfStage(stage);
  game.LvPageUpdate = true;
}

Sequence openNextStage(Game& game, int won) {
  turnToPageOf(game, won + 1);
  reveal(won + 1, true);
  co_await Wait{1.6};
  instantiate(game.LvOpenEffect, cardOf(won + 1).object());
  co_await Wait{1};
  game.OksUpdateAll();
  reveal(won + 1, false);
}

Sequence openSecondTab(Game& game) {
  constexpr int kNext = kFirstEndingStage + 1;
  Level_Chapter& tabs = *Level_Chapter::_Level_Chapter;
  tabs.TouchChapter01();
  turnToPageOf(game, kFirstEndingStage);
  co_await Wait{2};
  game.ChapterNum = 2;
  instantiate(game.LvOpenEffect, tabs.Chapter02->object());
  tabs.OpenChapter02();
  co_await Wait{1};
  tabs.TouchChapter02();
  turnToPageOf(game, kNext);
  // Shown locked first, so that the change to unlocked a second later can be seen.
  cardOf(kNext).showUnlocked(false);
  co_await Wait{1};
  cardOf(kNext).showUnlocked(true);
  reveal(kNext, true);
  co_await Wait{1};
  instantiate(game.LvOpenEffect, cardOf(kNext).object());
  co_await Wait{1.4};
  reveal(kNext, false);
}

}  // namespace

// Celebrates a first clear, once.
Sequence Game::LevelButtonOpenAni() {
  co_await Wait{0.1};
  const int won = LevelButtonOpenAniNum;
  // With won at 5, a level_open_Num of 7 means an old stage was replayed, and a
  // LevelButtonAniIsOpenNum of 5 means this clear was already celebrated.
  if (!isStoryStage(won) || level_open_Num != won || LevelButtonAniIsOpenNum >= won) co_return;
  LevelButtonOpenAniNum = 0;
  // Recorded before the animation, so that leaving halfway does not bring it back.
  LvNum(won);

  holdLevelSelect(true);
  cheer(won, true);
  if (won == kFirstEndingStage) {
    co_await openSecondTab(*this);
  } else if (won == kStoryStages) {
    turnToPageOf(*this, won);
    co_await Wait{2.6};
  } else {
    co_await openNextStage(*this, won);
  }
  cheer(won, false);
  holdLevelSelect(false);
  buttonOn().focusStage(won);  // Turning the page has taken the focus to an arrow.
  if (won == 6) buttonOn().LEVEL_R();
  if (won == 13) buttonOn().LEVEL_L();
}

void Game::holdLevelSelect(bool held) {
  held ? buttonOn().Level_AllButton_No() : buttonOn().Level_AllButton_Yes();
  setShown(LVOpenAni_zhezhao, held);
  setShown(LVOpenAni_zhezhao2, held);
}

}  // namespace lark
