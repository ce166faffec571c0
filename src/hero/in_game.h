#pragma once

#include <array>

#include "hero/upgrades.h"
#include "platform/scene/component.h"

namespace lark {

class Label;
class Slider;
struct HPUI;
struct SkillPointUI;

// The battle's HUD, and what is in the heroine's weapon and skill slots.
class InGame : public Component {
 public:
  static inline Ref<InGame> _InGame;

  Weapon Bullet01Num = Weapon::Bullet01;  // The main weapon.
  Weapon Bullet02Num = Weapon::Melee;     // The second.
  Weapon Bullet03Num = Weapon::None;      // The prop weapon.
  int Bullet_Prop_Number = 0;             // Its ammunition.
  Skill Skill01Num = Skill::Skill01, Skill02Num = Skill::Skill02;

  bool Bullet_Fireing = false;  // The main weapon's trigger is held.
  bool Puehing = false;         // The pause panel is up.
  bool CanUpdateLv = false;

  Ref<HPUI> HpUI;
  Ref<SkillPointUI> SPbar;
  Ref<Label> SkillPointMaxText;
  ObjectRef BeCareful;
  std::array<Ref<Slider>, 3> bossBars;

  void OffAllBullet() {}
  void SkillButtonInit() {}

  void hideBossBars();
  // Hides them for a game over. Restoring shows again those whose boss still lives.
  void suspendBossBars();
  void restoreBossBars();

  void describe(Schema& s) override;
  void onLoad() override { _InGame = this; }
  void onEnable() override;
  void onFrame(float dt) override;

 private:
  void readBattleKeys();

  std::array<bool, 3> suspendedBars_{};
};

inline InGame& hud() { return *InGame::_InGame; }

}  // namespace lark
