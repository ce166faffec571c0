#pragma once

#include "core/stages.h"
#include "platform/scene/component.h"

namespace lark {

// The panels that open over the level select.

class Set;
struct Language;

// The start confirmation. It shows the name of the chosen stage.
struct Level_StariPanel : Component {
  PerStage<Ref<Language>> stageNames;
  Ref<Language> LvEH_Loki;  // For the rival and for the single-level run.
  ObjectRef LevelName;      // Where the name goes.
  ObjectRef wz, a;          // Wenzi, lettering: the name chosen, and the copy of it that is shown.
  bool start = true;

  void describe(Schema& s) override;
  void onEnable() override;
  void onFrame(float dt) override;
  void onAfterFrame(float dt) override;
};

// Opens the help on the controls, or on a touch screen the choice of button layouts.
struct Level_JOY : Component {
  ObjectRef Joy_P;

  void OpenJoy();
  void OpenSetKey();
  void CloseJoy();

  void describe(Schema& s) override;
};

// On the level select's settings panel: lets "Cancel" close it.
struct LevelSet : Component {
  Ref<Set> set;

  void describe(Schema& s) override;
  void onEnable() override;
  void onFrame(float dt) override;
};

// Marks the challenge panel.
struct PanelChallenge : Component {};

struct PanelChallenge_Open : Component {
  ObjectRef panelC;
  bool IsOpen = false;

  void TouchButton();
  void Close();

  void describe(Schema& s) override;
};

}  // namespace lark
