#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace lark {

class Button;
enum class UiStatus;

// The title screen and its dialogs.
class Login : public Component {
 public:
  static inline Ref<Login> _login;

  ObjectRef P_ModeSelection, P_DifficultySelection, P_DelSave, P_DelSave_Ok, P_OutGame;
  ObjectRef Age8;             // The age rating, for the China editions.
  ObjectRef languageChooser;  // Greets the player in all the others.
  std::vector<Ref<Button>> StartButtons;

  void OpenModeSelection();
  void CloseModeSelection();
  void StartInGame();

  void Open_DifficultySelection();
  void Close_DifficultySelection();
  // 1 Easy, 2 Normal, 3 Hard. Anything else keeps the difficulty.
  void DL(int difficulty);
  void DL_startgame();

  void OpenP_DelSave();
  void CloseP_DelSave();
  void OpenP_DelSave_Ok();
  void CloseP_DelSave_Ok();
  void OpenP_OutGame();
  void CloseP_OutGame();

  // Debug switches.
  void LvNum(int stagesWon);
  void LEVELopenAll();

  void describe(Schema& s) override;
  void onLoad() override { _login = this; }
  void onStart() override;
  void onFrame(float dt) override;

 private:
  void openSelection(Object& panel, UiStatus layer);
  void closeSelection(Object& panel);
};

// Keeps its object only in the editions that are ticked.
struct Gametype_Advice : Component {
  std::array<bool, 8> shownIn{};  // By `GameType`.
  bool start = true;

  void describe(Schema& s) override;
  void onEnable() override { start = true; }
  void onAfterFrame(float dt) override;
};

// Opens and closes the text behind the age rating. Banshu: the review edition.
struct Banshu_Age8 : Component {
  ObjectRef text;

  void Open();
  void Close();

  void describe(Schema& s) override;
};

}  // namespace lark
