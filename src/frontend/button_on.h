#pragma once

#include <array>

#include "core/stages.h"
#include "core/widgets.h"
#include "platform/scene/component.h"

namespace lark {

class Button;

// Places the focus for keyboards and controllers, and switches off the buttons behind a dialog.
// An operation in capitals focuses the button of nearly the same name. Any button may be left unset.
class ButtonOn : public Component {
 public:
  static inline Ref<ButtonOn> _buttonOn;

  Ref<Button> StartGame, Login_Start, Login_OutGame, Login_DelSave, Login_DelSave_yes;

  PerStage<Ref<Button>> stageButtons;
  Ref<Button> Level_Back, Level_L, Level_R, Level_To_LevelUp, Level_SET, Level_LOKI, Level_JOY;
  Ref<Button> Level_LvStart, Level_LvStart_back;

  Ref<Button> LevelUp_Back, LevelUp_To_Level;
  std::array<Ref<Button>, 10> upgradeButtons;  // HP, skill points, the four skills, the four weapons.
  std::array<Ref<Button>, 4> slotButtons;      // The two weapon slots, the two skill slots.

  Ref<Button> Push_Tolevel, Push_continue, PanelPause_Joy, GameOver_Tolevel;
  Ref<Button> Ingame_Super, Ingame_Atk01, Ingame_Atk02, Ingame_Ski01, Ingame_Ski02;
  Ref<Button> Ingame_Qiehuan;  // Qiehuan: switch, of the main weapon.

  void Button_StartGame() { focusOn(StartGame); }
  void LOGIN_Start() { focusOn(Login_Start); }
  void LOGIN_OutGame() { focusOn(Login_OutGame); }
  void LOGIN_DelSave() { focusOn(Login_DelSave); }
  void LOGIN_DelSave_yes() { focusOn(Login_DelSave_yes); }

  // A story stage's button or the rival's; nothing for any other id.
  void focusStage(int stage);
  void LEVEL_L() { focusOn(Level_L); }
  void LEVEL_R() { focusOn(Level_R); }
  void LEVEL_To_LevelUp() { focusOn(Level_To_LevelUp); }
  void LEVEL_SET() { focusOn(Level_SET); }
  void LEVEL_LOKI() { focusOn(Level_LOKI); }
  void LEVEL_JOY() { focusOn(Level_JOY); }
  void LEVEL_LvStart() { focusOn(Level_LvStart); }

  void LEVELUP_To_Level() { focusOn(LevelUp_To_Level); }
  void focusUpgrade(int index) { focusOn(upgradeButtons.at(index)); }
  void focusSlot(int index) { focusOn(slotButtons.at(index)); }

  void PUSH_Tolevel() { focusOn(Push_Tolevel); }
  void PUSH_continue() { focusOn(Push_continue); }
  void PANELPAUSE_Joy() { focusOn(PanelPause_Joy); }
  void GAMEOVER_Tolevel() { focusOn(GameOver_Tolevel); }

  void Level_AllButton_No() { enableLevelSelect(false); }
  void Level_AllButton_Yes() { enableLevelSelect(true); }
  void LvUpButtonNo();
  void LvUpButtonNo2() { enableShopList(false); }
  void LvUpButtonYes();
  void IngameAllButton_No() { enableBattleButtons(false); }
  void IngameAllButton_Yes() { enableBattleButtons(true); }

  void describe(Schema& s) override;
  void onLoad() override { _buttonOn = this; }
  void onFrame(float dt) override;

 private:
  void enableLevelSelect(bool on);
  void enableShopList(bool on);
  void enableBattleButtons(bool on);
};

inline ButtonOn& buttonOn() { return *ButtonOn::_buttonOn; }

// Its button takes the focus whenever it appears.
struct ButtonOn_me : Component {
  void onEnable() override;
};

// Its button takes the focus the first time it appears.
struct UIButton_On : Component {
  void onStart() override;
};

// Puts the focus back where it was when a click on nothing has dropped it.
struct UIManager : Component {
  Ref<Button> currentObj;

  void describe(Schema& s) override;
  void onFrame(float dt) override;
};

}  // namespace lark
