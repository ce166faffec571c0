#pragma once

#include "platform/scene/component.h"

namespace lark {

// The layers of the menus. They don't stack: whatever closes one names the layer beneath it.
enum class UiStatus {
  Login,  // The title.
  Level,  // The level select.
  Level_Set,
  Level_Joy,
  Level_StartBattle,
  LevelUp,  // The upgrade shop.
  LevelUp_Lvup,
  LevelUp_ChangeSkill,
  Ingame,
  Login_DelSave,
  Login_DelSave_OK,
  Login_OutGame,
  LevelOne,
  ModeSelection,
  DifficultySelection,
};

// Knows which layer of the menus "Cancel" belongs to.
struct InterfaceStatus : Component {
  static inline Ref<InterfaceStatus> InterfaceStatus_;

  UiStatus uistatus = UiStatus::Login;

  static InterfaceStatus& GetSingleton() { return *InterfaceStatus_; }

  void describe(Schema& s) override;
  void onLoad() override { InterfaceStatus_ = this; }
};

inline UiStatus menuLayer() { return InterfaceStatus::GetSingleton().uistatus; }
inline void setMenuLayer(UiStatus layer) { InterfaceStatus::GetSingleton().uistatus = layer; }

// Whether the player cancels that layer in this frame. It uses up the press, so one press closes one layer.
bool takeCancel(UiStatus layer);

}  // namespace lark
