/*
 * Drives the title's dialogs: choosing mode and difficulty, deleting the save and quitting. Each
 * dialog opens and closes together with a change of the menu layer, so that Cancel reaches the
 * right one; the two selections also switch the start buttons. Starting a game and the debug
 * switches are passed on to game(). The small components at the end show or hide objects by
 * edition and open the age rating's text.
 */
#include "frontend/login.h"

#include <utility>

#include "core/game.h"
#include "core/save_data.h"
#include "core/widgets.h"
#include "frontend/button_on.h"
#include "frontend/interface_status.h"
#include "platform/script.h"
#include "publisher/velmo_game_demo.h"

namespace lark {

namespace {

void reportProgress(const std::string& point) { VelmoGameDemo::VelmoGameDemo_->submitGameProgressPoint(point, ""); }

void open(Object& dialog, UiStatus layer) {
  dialog.show();
  setMenuLayer(layer);
}

// The caller names the layer to return to, because nothing remembers which one was open before.
void close(Object& dialog, UiStatus layerBeneath) {
  dialog.hide();
  setMenuLayer(layerBeneath);
}

}  // namespace

void Login::describe(Schema& s) {
  FIELDS(s, P_ModeSelection, P_DifficultySelection, P_DelSave, P_DelSave_Ok, P_OutGame, Age8, languageChooser,
         StartButtons);
  METHODS(s, OpenModeSelection, CloseModeSelection, StartInGame, Open_DifficultySelection, Close_DifficultySelection,
          DL, DL_startgame, OpenP_DelSave, CloseP_DelSave, OpenP_DelSave_Ok, CloseP_DelSave_Ok, OpenP_OutGame,
          CloseP_OutGame, LvNum, LEVELopenAll);
}

// The age rating and the language chooser exclude each other, so exactly one is shown at the
// start.
void Login::onStart() {
  const bool inChina = isChinaEdition(game().gametype);
  setShown(Age8, inChina);
  setShown(languageChooser, !inChina);
}

void Login::onFrame(float /*dt*/) {
  // The two checks ask for different layers, and a press is used up when taken, so one press can't
  // close both dialogs.
  if (takeCancel(UiStatus::Login_DelSave)) CloseP_DelSave();
  if (takeCancel(UiStatus::Login_OutGame)) CloseP_OutGame();
}

// --- Starting

void Login::OpenModeSelection() { openSelection(*P_ModeSelection, UiStatus::ModeSelection); }

void Login::CloseModeSelection() { closeSelection(*P_ModeSelection); }

void Login::StartInGame() {
  reportProgress("点击剧情模式");
  game().TouchStartBtn();
}

void Login::Open_DifficultySelection() { openSelection(*P_DifficultySelection, UiStatus::DifficultySelection); }

void Login::Close_DifficultySelection() { closeSelection(*P_DifficultySelection); }

// Takes a plain number and checks it after the cast, before it can become the game's difficulty.
void Login::DL(int difficulty) {
  const auto wanted = static_cast<Difficulty>(difficulty);
  if (isChosen(wanted)) game().DL = wanted;
  // Writes the game's value, not the argument, so a rejected number never reaches the save.
  SaveData::set(SaveKey::DL, game().DL);
  SaveData::Save();
}

void Login::DL_startgame() { game().StartInGame(); }

void Login::openSelection(Object& panel, UiStatus layer) {
  // Both selections report this same point, a tap on starting the game.
  reportProgress("点击开始游戏");
  open(panel, layer);
  // Keeps the title's start buttons from being used beneath the panel. closeSelection must undo
  // it, so a selection should not be hidden in another way.
  enableButtons(StartButtons, false);
}

void Login::closeSelection(Object& panel) {
  close(panel, UiStatus::Login);
  enableButtons(StartButtons, true);
}

// --- Deleting the save, and quitting

void Login::OpenP_DelSave() { open(*P_DelSave, UiStatus::Login_DelSave); }

void Login::CloseP_DelSave() {
  close(*P_DelSave, UiStatus::Login);
  buttonOn().LOGIN_DelSave();
}

// The first dialog stays shown beneath this one.
void Login::OpenP_DelSave_Ok() { open(*P_DelSave_Ok, UiStatus::Login_DelSave_OK); }

void Login::CloseP_DelSave_Ok() {
  // Returns to the first deletion dialog rather than to the title, so the next Cancel closes that
  // one.
  close(*P_DelSave_Ok, UiStatus::Login_DelSave);
  buttonOn().LOGIN_DelSave_yes();
}

void Login::OpenP_OutGame() { open(*P_OutGame, UiStatus::Login_OutGame); }

void Login::CloseP_OutGame() {
  close(*P_OutGame, UiStatus::Login);
  buttonOn().LOGIN_OutGame();
}

void Login::LvNum(int stagesWon) { game().LvNum(stagesWon); }

void Login::LEVELopenAll() { game().LEVELopenAll(); }

// --- What differs between editions

void Gametype_Advice::describe(Schema& s) {
  // The index is the GameType value and the field's name comes from the same value, so each tick
  // lands at its edition's place.
  for (std::size_t i = 0; i < shownIn.size(); ++i) s.field(enumName(static_cast<GameType>(i)), shownIn[i]);
  FIELDS(s, start);
}

// After the frame's other work, so that an object of another edition is never drawn.
void Gametype_Advice::onAfterFrame(float /*dt*/) {
  if (!std::exchange(start, false)) return;
  const auto edition = static_cast<std::size_t>(game().gametype);
  // An edition beyond the array counts as not ticked. A negative value would turn into a huge one
  // in the cast and end up the same way.
  object().setActive(edition < shownIn.size() && shownIn[edition]);
}

void Banshu_Age8::describe(Schema& s) {
  FIELDS(s, text);
  METHODS(s, Open, Close);
}

void Banshu_Age8::Open() { text->show(); }

void Banshu_Age8::Close() { text->hide(); }

}  // namespace lark
