#include <utility>

#include "bosses/brain/boss_unit.h"
#include "core/camera_shake.h"
#include "core/game.h"
#include "core/sound.h"
#include "frontend/button_on.h"
#include "frontend/level_morvane.h"
#include "frontend/login.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/script.h"
#include "platform/system/screen.h"
#include "platform/ui/button.h"
#include "stage/bg_unit.h"
#include "stage/group_unit.h"
#include "stage/unit_manager.h"

namespace lark {
namespace {

// Longer than anyone looks at a clear panel with shots still in the air.
constexpr float kSafeAfterClear = 203;

struct CutScene {
  int afterStage;
  const char* path;
};

constexpr CutScene kCutScenes[] = {
    {3, "UI/Plot1_3"},  {6, "UI/Plot2_3"},  {9, "UI/Plot3_3"},  {14, "UI/Plot5_2"},
    {18, "UI/Plot6_3"}, {21, "UI/Plot7_3"}, {23, "UI/Plot8_2"},
};

// A cut-scene follows only the first clear of its stage, whose unlock animation is then still to come.
const CutScene* dueCutScene(const Game& game) {
  for (const CutScene& each : kCutScenes) {
    const bool firstClear = game.LevelButtonAniIsOpenNum < each.afterStage;
    if (game.LevelButtonOpenAniNum == each.afterStage && firstClear) return &each;
  }
  return nullptr;
}

Sequence Sound_win() { return PlayAudio(0.5f, "bgm_win"); }

Sequence IE_Fly_win() {
  co_await Wait{0.5};
  heroine().ani->setBool("Fly_win", true);
  co_await Wait{0.7};
  Sound::PlayAudioByName("se_taavoo_win");
}

Sequence IE_Fly_win_AllWin() {
  co_await IE_Fly_win();
  co_await Wait{2.8};
  heroine().ani->setBool("Fly_win", false);
  heroine().ani->setBool("WinToFly", true);
}

Sequence WinStart(Game& game) {
  co_await Wait{1.5};
  game.setStatus(Game::GAME_STATUS::Win);
  heroine().Fire2_off();
  game.PlayAnim("open", false);
  game.startTransition(Sound_win());
  game.startTransition(IE_Fly_win());
  co_await Wait{2.1};
  game.PlayAnim("idle", true);
}

// She cheers and flies off; then the ending's panel takes over, and calls `INGAME_Level` when it is done.
Sequence playEnding(Game& game, const char* panel) {
  co_await Wait{2};
  game.startTransition(Sound_win());
  game.startTransition(IE_Fly_win_AllWin());
  co_await Wait{4};
  game.AllWin_PlaYerMOVE = true;
  co_await Wait{3};
  game.AllWin_PlaYerMOVE = false;
  Sound::PlayMusicByName("bgm_over");
  game.setStatus(Game::GAME_STATUS::Finish);
  game.Finish_Save = instantiate(loadTemplate(panel), game.PanelFinsh);
  game.bgUnit->DeletAllTest();
  game.bossUnit->DeletAllTest();
  game.bgUnit->object().hide();
}

Sequence AllWin(Game& game) {
  logLine("allwin");
  co_await playEnding(game, "UI/PanelFinish");
}

Sequence AllWin_2(Game& game) {
  logLine("allwin2");
  co_await playEnding(game, "UI/PanelFinish8_3");
}

Sequence Loading_tolevel(Game& game) {
  spawnUnder(game.ef_loading_tolevel, game.object());
  game.PanelLoading_tolevel->show();
  co_await Wait{2};
  game.PanelLoading_tolevel->hide();
}

}  // namespace

// --- A cleared stage

void Game::WIN() {
  if (!std::exchange(BOSSDEAD_Win, false)) return;
  Player& player = heroine();
  TimeStart = false;
  hud().OffAllBullet();
  player.Fire2_off();
  player.protectFor(kSafeAfterClear);
  player.IsMove = false;
  stopSpawners();
  unitManager->DeletPool();
  saveClear();

  if (std::exchange(FinalBoss_Dead, false)) {
    startTransition(AllWin(*this));
  } else if (std::exchange(FinalBoss_Dead_2, false)) {
    startTransition(AllWin_2(*this));
  } else {
    BOSSDEAD_Win_ing = true;
    stopBattleClock();
    CameraShake::IScam_atk(Framing::Win);
    for (const char* flight : {"Fly_f_Bool", "Fly_b_Bool", "Fly_Bool"}) player.ani->setBool(flight, false);
    startTransition(WinStart(*this));
  }
}

void Game::PlayAnim(const std::string& name, bool loop) { win_effect->set(name, loop); }

// --- Back to the level select

void Game::INGAME_Level() {
  logLine("ingame_level");
  cancelTransitions();
  Win_Next->setEnabled(false);
  CameraShake::IScam_atk(Framing::Boss);
  IsGameOver = BOSSDEAD_Win_ing = TimeStart = false;
  undoLostBattle();
  stopBattleClock();
  setTimeScale(1);

  heroine().Fire2_off();
  heroine().IsMove = false;  // The keys belong to the menus again.
  hud().OffAllBullet();
  hud().hideBossBars();
  UpdateTouch(false);
  bossUnit->DeletAllTest();
  stopSpawners();

  if (Mode == GameMode::Run) {
    startTransition(ingame_levelOne_ie());
    startTransition(Loading_tolevel(*this));
    return;
  }
  screen().cursorVisible = true;
  if (const CutScene* cutScene = dueCutScene(*this)) {
    setStatus(GAME_STATUS::Win);  // If she left before the clear panel came, the HUD is still reading the pause key.
    PanelWin->hide();
    PlotPoint->show();
    Plot_obj_save = instantiate(loadTemplate(cutScene->path), PlotPoint);
  } else {
    startTransition(ingame_level_ie());
    logLine("ingame_level_ie()");
    startTransition(Loading_tolevel(*this));
  }
}

// A cut-scene calls this when it ends.
void Game::PlotToLevel() { startTransition(plot_level_ie()); }

Sequence Game::ingame_level_ie() {
  co_await Wait{1};
  showLevelSelectAgain();
  focusStageJustPlayed();
}

Sequence Game::ingame_levelOne_ie() {
  co_await Wait{1};
  Sound::PlayMusicByName("bgm_levelOne");
  enterLevelSelect(GAME_STATUS::LevelOne);
  clearStage();
}

Sequence Game::plot_level_ie() {
  showLevelSelectAgain();
  co_await Wait{0};
  if (Plot_obj_save) Plot_obj_save->destroy();
  PlotPoint->hide();
  focusStageJustPlayed();
}

void Game::showLevelSelectAgain() {
  Sound::PlayMusicByName("bgm_level");
  enterLevelSelect(GAME_STATUS::Level);
  clearStage();
  startTransition(LevelButtonOpenAni());
}

void Game::focusStageJustPlayed() {
  const int stage = currentStage();
  if (stage == kRivalStage) {
    focusAfterRedraw(buttonOn().Level_To_LevelUp);
  } else if (stage >= 1 && stage <= kFirstEndingStage) {
    focusAfterRedraw(stageButtons[stage]);
  }
}

// --- Back to the title, after a logout. That can come at any moment.

void Game::GotoLogin() {
  cancelTransitions();
  BOSSDEAD_Win = BOSSDEAD_Win_ing = FinalBoss_Dead = FinalBoss_Dead_2 = false;
  TimeStart = IsGameOver = hud().Puehing = false;
  stopBattleClock();
  setTimeScale(1);

  hud().OffAllBullet();
  heroine().IsMove = false;
  bossUnit->DeletAllTest();
  clearStage();

  for (const ObjectRef& story : {UISave01, Finish_Save}) {
    if (story) story->destroy();
  }
  const Login& title = *Login::_login;
  for (const ObjectRef& panel : {PanelTeach, LvStartYesOrNo_panel, LvStartYesOrNo_panel_One, title.P_DelSave,
                                 title.P_DelSave_Ok, title.P_OutGame}) {
    panel->hide();
  }
  READY_PLANE();
}

// --- Clearing up

void Game::stopSpawners() {
  unitManager->Stop();
  unitManager->DeletAllTest();
  groupUnit->Stop();
  groupUnit->DeletAllTest();
}

// The warm-up copies go too, so that the next stage warms its own.
void Game::clearStage() {
  stopSpawners();  // Nests and pipes have gone on hatching while the screen closed.
  bgUnit->DeletAllTest();
  bgUnit->DeletPool();
  bossUnit->DeletPool();
  groupUnit->DeletPool();
  unitManager->DeletPool();
  bgUnit->object().hide();
}

}  // namespace lark
