/*
 * Moves the game between its screens and keeps music, menu layer, focus and touch stick in step
 * with them. setStatus stores the state and UpdateUI shows the panel that belongs to it.
 * StartInGame enters the story, choosing by FirstStartNum between a new game and the level select.
 * enterLevelSelect is the common way into both level selects and shuts down whatever a battle may
 * have left running.
 */
#include <utility>

#include "core/game.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "core/widgets.h"
#include "frontend/button_on.h"
#include "frontend/interface_status.h"
#include "frontend/login.h"
#include "frontend/panel_level_up.h"
#include "hero/auto_fire.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "platform/script.h"
#include "platform/system/screen.h"
#include "platform/ui/rect.h"
#include "platform/ui/touch_stick.h"
#include "publisher/velmo_game_demo.h"
#include "stage/group_unit.h"

namespace lark {
namespace {

using Status = Game::GAME_STATUS;

// Each state is paired with a pointer to the member that holds its panel, so UpdateUI can walk all
// rows, showing the match and hiding the others. A panel without a row, such as PanelTeach, has to
// be shown and hidden by hand.
constexpr std::pair<Status, ObjectRef Game::*> kPanels[] = {
    {Status::Ready, &Game::PanelReady},     {Status::InGame, &Game::PanelInGame},
    {Status::Over, &Game::PanelGameOver},   {Status::Level, &Game::PanelLevel},
    {Status::Win, &Game::PanelWin},         {Status::Push, &Game::PanelPush},
    {Status::LevelUp, &Game::PanelLevelUp}, {Status::FirstStart, &Game::PanelFirstStart},
    {Status::Finish, &Game::PanelFinsh},    {Status::LevelOne, &Game::PanelLevelOne},
    {Status::Advice, &Game::PanelAdvice},
};

}  // namespace

void Game::setStatus(GAME_STATUS next) {
  status = next;
  UpdateUI();
}

void Game::UpdateUI() {
  for (const auto& [shownAt, panel] : kPanels) (this->*panel)->setActive(status == shownAt);
}

// --- The title

void Game::READY_PLANE() {
  setShown(UI_Xiaoyouzi, false);
  Sound::PlayMusicByName("bgm_login");
  heroine().Fire2_off();
  UpdateTouch(false);
  Login::_login->CloseModeSelection();
  Login::_login->Close_DifficultySelection();
  setMenuLayer(UiStatus::Login);
  setStatus(Status::Ready);
}

// The status is set without UpdateUI, so other panels stay as they are; READY_PLANE is the one
// that switches them.
void Game::ReadSet() {
  PanelReady->show();
  status = Status::Ready;
  setMenuLayer(UiStatus::Login);
  Sound::PlayMusicByName("bgm_login");
}

void Game::TouchStartButton() {
  VelmoGameDemo::VelmoGameDemo_->submitGameProgressPoint("点击剧情模式", "");
  Sound::PlayMusicByName("bgm_login");
  StartInGame();
}

void Game::TouchStartButton_LevelOne() {
  Sound::PlayMusicByName("bgm_login");
  LEVELOne_PLANE();
  Mode = GameMode::Run;
}

void Game::TouchStartBtn() {
  if (FirstStartNum == 0) {
    Login::_login->Open_DifficultySelection();
  } else {
    StartInGame();
  }
}

// Enters the story: at the level select, or at the opening of a new game.
void Game::StartInGame() {
  Mode = GameMode::Story;
  if (!NoVelmo_Testing) VelmoGameDemo::VelmoGameDemo_->submitRoleInfo();
  if (FirstStartNum == 0) {
    // The starting values must be in the save before loadProgress reads it, or memory would keep
    // the old ones.
    saveNewGame();
    loadProgress();
    ToPanelFirstStart();
    Sound::PlayMusicByName("bgm_firststart");
    UISave01 = instantiate(loadTemplate("UI/PanelFirstStart"), PanelFirstStart);
  } else {
    MusicNum = SaveData::getAmount(SaveKey::MusicNum, Sound::kFullVolume, MusicNum);
    AudioNum = SaveData::getAmount(SaveKey::AudioNum, Sound::kFullVolume, AudioNum);
    Sound::PlayAudioByName("se_UI_Login_StartGame");
    loadProgress();
    LEVEL_PLANE();
  }
  panellevelup->Button_SetActive();
}

void Game::ToPanelFirstStart() { setStatus(Status::FirstStart); }

void Game::OutGame() { VelmoGameDemo::VelmoGameDemo_->exit(); }

// --- Between battles

void Game::LEVEL_PLANE() {
  screen().cursorVisible = true;
  Sound::PlayMusicByName("bgm_level");
  // Set before enterLevelSelect asks for a redraw, so that the redraw finds page 1.
  PageNum = 1;
  enterLevelSelect(Status::Level);
  focusAfterRedraw(stageButtons[1]);
}

void Game::LEVELOne_PLANE() {
  Sound::PlayMusicByName("bgm_levelOne");
  enterLevelSelect(Status::LevelOne);
}

void Game::ToPanelLevelUp() {
  setStatus(Status::LevelUp);
  buttonOn().LEVELUP_To_Level();
  setMenuLayer(UiStatus::LevelUp);
}

void Game::LEVELUP_to_LEVEL_PLANE() {
  // While this is set, every UI_TEXT call redraws the weapon prices. Unlike the other Load flags
  // it is not cleared there, so leaving the upgrade screen ends it.
  LoadLvUpNum = false;
  enterLevelSelect(Status::Level);
  focusAfterRedraw(buttonOn().Level_To_LevelUp);
}

void Game::enterLevelSelect(GAME_STATUS screen) {
  IsHeroSetAndInGame = true;
  heroine().showFigure();
  heroine().Fire2_off();
  stopBattleClock();
  UpdateTouch(false);
  setStatus(screen);
  setShown(UI_Xiaoyouzi, true);
  LvPageUpdate = true;
  // Any screen but Level gets the LevelOne layer, so a third kind of level select would need its
  // own case.
  setMenuLayer(screen == Status::Level ? UiStatus::Level : UiStatus::LevelOne);
}

void Game::stopBattleClock() {
  // With this false, UpdateTouch refuses to bring up the stick.
  timestart = false;
  time = 0;
}

// --- Pause and the tutorial's tips

void Game::PUSH_PLANE() {
  // Once the battle is over nothing is left to pause, and leaving from a pause would cut off the clear or an ending.
  if (!TimeStart) return;
  heroine().Fire2_off();
  heroine().IsMove = false;
  UpdateTouch(false);
  hud().Puehing = true;
  setTimeScale(0);
  // The panel is shown directly, not through setStatus, so the status and the panel of the battle
  // stay in place beneath it.
  PanelPush->show();
  buttonOn().PUSH_continue();
}

void Game::PUSH_PLANEoff() {
  heroine().Fire2_off();
  heroine().IsMove = true;
  UpdateTouch(true);
  hud().Puehing = false;
  setTimeScale(1);
  PanelPush->hide();
  buttonOn().IngameAllButton_Yes();
  // Fire was stopped above for everyone; only with auto fire on does it resume by itself.
  if (AutoFire::isOn()) hud().Bullet_Fireing = true;
}

void Game::teachbutton01() {
  setTimeScale(1);
  PanelTeach->hide();
}

void Game::teachbutton03() {
  teachbutton01();
  groupUnit->TeachStart = false;
}

// --- The touch stick

// The stick only ever comes up in a battle.
void Game::UpdateTouch(bool wanted) {
  // Only showing the stick depends on the battle clock; a request to hide it goes through at any
  // time.
  if (wanted && !timestart) return;
  Touch_guding->object().setActive(wanted);
  if (!wanted) return;

  const bool floating = TouchGuding == 0;
  Touch_guding->floating = floating;
  Rect& box = Touch_guding->object().get<Rect>();
  // A floating stick is anchored at the middle and keeps the size it has. A fixed one is anchored
  // at 0, gets a box of 400 by 400 and sits at 320, 320. The position is set last, after the
  // layout.
  box.anchor = Vec2(floating ? 0.5f : 0);
  if (!floating) box.size = {400, 400};
  box.layOut();
  box.object().setLocalPosition(floating ? Vec3{250, 250, 0} : Vec3{320, 320, 0});
}

void Game::BtnTouchGudingOnOff() {
  TouchGuding = TouchGuding == 0 ? 1 : 0;
  // Applies the choice at once during a battle. Elsewhere this call returns early and the choice
  // is just saved.
  UpdateTouch(true);
  SaveData::set(SaveKey::TouchGuding, TouchGuding);
  SaveData::Save();
}

}  // namespace lark
