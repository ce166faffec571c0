#pragma once

#include "platform/scene/component.h"

namespace lark {

// A switch on the HUD that keeps a weapon firing with no button held. It starts each battle off.
class AutoSwitch : public Component {
 public:
  ObjectRef On, Off;
  bool Offing = true;

  void TouchMe();
  // Shows the state, and holds or releases the weapon to match.
  void UpdateBtn();
  void turnOff();

  void describe(Schema& s) override;
  void onEnable() override;

 private:
  virtual void setFiring(bool firing) = 0;
};

// For the main weapon.
class AutoFire : public AutoSwitch {
 public:
  static inline Ref<AutoFire> _AutoFire;

  // Off in a layout without the switch.
  static bool isOn() { return _AutoFire && !_AutoFire->Offing; }

  void onLoad() override { _AutoFire = this; }

 private:
  void setFiring(bool firing) override;
};

// Jinzhan: melee.
class Autojinzhan : public AutoSwitch {
 public:
  static inline Ref<Autojinzhan> _Autojinzhan;

  static bool isOn() { return _Autojinzhan && !_Autojinzhan->Offing; }

  void onLoad() override { _Autojinzhan = this; }

 private:
  void setFiring(bool firing) override;
};

}  // namespace lark
