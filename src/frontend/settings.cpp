/*
 * Serves the settings pages: volumes, screen mode, button layout and flying speed, difficulty, and
 * the touch stick. The values live in the game object, not in these components, which read them
 * again when they are enabled. A handler changes the game's value first, then the marks or texts
 * and whatever is already running, and the volume, layout, speed and difficulty handlers write the
 * save themselves.
 */
#include "frontend/settings.h"

#include <algorithm>
#include <cmath>

#include "core/game.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "core/widgets.h"
#include "frontend/level_select.h"
#include "hero/battle_button_position.h"
#include "hero/player.h"
#include "platform/script.h"
#include "platform/system/screen.h"
#include "platform/ui/scroll_bar.h"

namespace lark {
namespace {

constexpr int kVolumeStep = 10;

// From "0.0" to "10.0".
std::string speedText(float barValue) {
  // Expects 0 to 1. Rounding to whole tenths first keeps the two parts consistent: 0.37 gives 37,
  // and so "3.7".
  const long tenths = std::lround(barValue * 100);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

// --- Sound

void SetSound::describe(Schema& s) {
  FIELDS(s, Music_text, Audio_text);
  METHODS(s, UpdateText, SaveSound);
  // The buttons share one handler and differ only in the sign of the bound step.
  s.method("TouchM_down", &SetSound::changeMusic, -kVolumeStep);
  s.method("TouchM_up", &SetSound::changeMusic, kVolumeStep);
  s.method("TouchA_down", &SetSound::changeEffects, -kVolumeStep);
  s.method("TouchA_up", &SetSound::changeEffects, kVolumeStep);
}

void SetSound::changeMusic(int percent) {
  // The clamp lets a step end exactly on a limit: 5 less 10 gives 0.
  game().MusicNum = std::clamp(game().MusicNum + percent, 0, Sound::kFullVolume);
  Sound::setMusicPercent(game().MusicNum);
  UpdateText();
  SaveSound();
}

void SetSound::changeEffects(int percent) {
  game().AudioNum = std::clamp(game().AudioNum + percent, 0, Sound::kFullVolume);
  Sound::setEffectsPercent(game().AudioNum);
  UpdateText();
  SaveSound();
}

void SetSound::UpdateText() {
  setText(Music_text, game().MusicNum);
  setText(Audio_text, game().AudioNum);
}

// Stores both volumes whichever one changed.
void SetSound::SaveSound() {
  SaveData::set(SaveKey::MusicNum, game().MusicNum);
  SaveData::set(SaveKey::AudioNum, game().AudioNum);
  SaveData::Save();
}

// --- Screen

void SetScreen::describe(Schema& s) { METHODS(s, screen1600x900_windowed, screen1920x1080_full); }

void SetScreen::screen1600x900_windowed() { screen().requestResolution(1600, 900, false); }

void SetScreen::screen1920x1080_full() { screen().requestResolution(1920, 1080, true); }

// --- Buttons and speed

void SetKey_phone::describe(Schema& s) {
  // These marks are numbered from 0, to match the layout number that BtnsPos takes.
  s.family("BtnsPos_on#", layoutMarks, 0);
  FIELDS(s, MoveSpeedBar, T_Speed);
  METHODS(s, BtnsPos, MoveSpeed);
}

void SetKey_phone::onEnable() {
  showOnly(layoutMarks, game().SetKeyNum);
  // The inverse of MoveSpeed: 0.075 lies halfway between 0.05 and 0.1, so the bar stands at 0.5
  // and the text reads "5.0". A speed outside the range puts the bar at its nearer end.
  MoveSpeedBar->value = std::clamp((game().MoveSpeed - kSlowest) / (kFastest - kSlowest), 0.0f, 1.0f);
  setText(T_Speed, speedText(MoveSpeedBar->value));
}

void SetKey_phone::BtnsPos(int layout) {
  // An unknown layout keeps the old one, which is then applied and saved again.
  if (layout >= 0 && layout < std::ssize(layoutMarks)) {
    showOnly(layoutMarks, layout);
    game().SetKeyNum = layout;
  }
  // Comes after SetKeyNum is set, and touches the battle's buttons only while timestart is set.
  if (game().timestart) BattleButtonPosition::_BattleButtonPosition->UpdateBtns();
  SaveData::set(SaveKey::SetKeyNum, game().SetKeyNum);
  SaveData::Save();
}

void SetKey_phone::MoveSpeed() {
  // Written to the heroine as well as to the setting, so she changes speed at once. A bar at 0.25
  // gives 0.0625.
  game().MoveSpeed = heroine().speed = std::lerp(kSlowest, kFastest, MoveSpeedBar->value);
  setText(T_Speed, speedText(MoveSpeedBar->value));
  SaveData::setFloat(SaveKey::MoveSpeed, game().MoveSpeed);
  SaveData::Save();
}

// --- Difficulty

void Set_Difficulty::describe(Schema& s) {
  s.field("On_Easy", marks[rowOf(Difficulty::Easy)]);
  s.field("On_Nomarl", marks[rowOf(Difficulty::Normal)]);
  s.field("On_Hard", marks[rowOf(Difficulty::Hard)]);
  METHODS(s, TouchMe, UpdateOn);
}

void Set_Difficulty::TouchMe(int difficulty) {
  // A number that is no real choice leaves the difficulty as it was.
  if (const auto wanted = static_cast<Difficulty>(difficulty); isChosen(wanted)) game().DL = wanted;
  UpdateOn();
  SaveData::set(SaveKey::DL, game().DL);
  SaveData::Save();
  // Last, so that the level select draws from the new difficulty.
  PanelLevel::_PanelLevel->DLimageUpdate();
}

void Set_Difficulty::UpdateOn() {
  // Until a difficulty has been chosen there is no mark to light, and the marks stay as they are.
  if (isChosen(game().DL)) showOnly(marks, rowOf(game().DL));
}

// --- The touch stick

void TouchMode::describe(Schema& s) {
  FIELDS(s, On, Off);
  METHODS(s, TouchMe);
}

void TouchMode::TouchMe() {
  // The game flips the setting first; showMarks then reads the result.
  game().BtnTouchGudingOnOff();
  showMarks();
}

void TouchMode::showMarks() {
  setShown(On, game().TouchGuding != 0);
  setShown(Off, game().TouchGuding == 0);
}

}  // namespace lark
