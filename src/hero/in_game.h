#pragma once

#include <array>

#include "hero/upgrades.h"
#include "platform/scene/component.h"

namespace lark {

class Image;
class Label;
class Slider;
struct HPUI;
struct SkillPointUI;

// The battle's HUD. It also knows what is in the heroine's slots, and turns held triggers into shots and casts.
// There are two sets of buttons, of which one is up: the story's, and the single-level run's, whose names have `One_`.
class InGame : public Component {
 public:
  static constexpr int kSuperThreshold = 10;  // The skill points that the super needs.

  static inline Ref<InGame> _InGame;

  // --- The slots

  Weapon Bullet01Num = Weapon::Bullet01;  // The main weapon.
  Weapon Bullet02Num = Weapon::Melee;     // The second.
  Weapon Bullet03Num = Weapon::None;      // The prop weapon.
  int Bullet_Prop_Number = 0;             // Its ammunition.
  Skill Skill01Num = Skill::Skill01, Skill02Num = Skill::Skill02;

  bool Bullet_Fireing = false;                             // The main weapon's trigger is held.
  std::array<bool, 9> weaponHeld{};                        // So is that of a kind in another slot.
  std::array<bool, 4> skillReady{true, true, true, true};  // Not cooling down.
  bool Puehing = false;                                    // The pause panel is up.

  // --- Requests for a redraw. Anyone may raise one; the next `onFrame` serves and clears it.

  bool LoadBulletNum = true;            // The icons in the slots.
  bool LoadBulletPropNum = true;        // The ammunition.
  bool StartBulletSX = false;           // SX, shuxing: the main weapon's attribute.
  bool ef_bullet01_lvup_Start = false;  // Its level-up flash.
  bool SkillTextStart = true;           // What the skills cost.
  bool SkillPointTextOn_start = true;   // The skill points, which this also holds to their cap.
  bool CanSkillButtonSetActive = true;  // The super button.
  bool CanUpdateLv = false;             // The run's levels.

  // --- Widgets of every battle

  Ref<HPUI> HpUI;
  Ref<SkillPointUI> SPbar;
  Ref<Label> SkillPointText, SkillPointMaxText;
  ObjectRef Button_super, Button_super_bg, Button_super_effect, Cutin_hero01;
  std::array<ObjectRef, 5> superGlows;  // Around the bar of skill points, by the level of its cap.
  std::array<Ref<Slider>, 3> bossBars;
  std::array<Ref<Image>, 3> bossBarFills;
  ObjectRef BeCareful;
  std::array<ObjectRef, 4> sideWarnings;  // Above, below, left, right.

  // --- The story's buttons. A slot has one for each kind that it can hold.

  ObjectRef NormalAtkButton;
  std::array<ObjectRef, 4> mainIcons, secondIcons;
  std::array<ObjectRef, 5> propIcons, attributeIcons;
  Ref<Label> Bullet01_LV_text, BulletNumber;
  Ref<Image> Bullet01_bar;
  ObjectRef ef_bullet01_lvup;
  std::array<std::array<ObjectRef, 4>, 2> skillButtons;
  std::array<Ref<Label>, 2> skillCostTexts, countdownTexts;

  // --- The run's buttons

  ObjectRef OneAtkButton, One_Bullet02;
  std::array<ObjectRef, 4> runMainIcons, runSkillButtons, runSkillFlashes;
  std::array<ObjectRef, 5> runAttributeIcons;
  Ref<Label> One_Bullet01_LVtext, One_Bullet02_LVtext;
  std::array<Ref<Label>, 4> runSkillLevelTexts;
  Ref<Image> One_Bullet01_bar;
  ObjectRef One_ef_bullet01_lvup, One_ef_bullet02_lvup;

  // --- in_game.cpp: the frame, the slots' icons, boss bars and warnings

  void onLoad() override { _InGame = this; }
  void onEnable() override;
  void onFrame(float dt) override;

  void BAndSButton();
  void BulletSX();
  void Bullet05To09SetActive();
  void One_UpdateLv();
  // The main weapon's level and experience, in the set of buttons that is up.
  Ref<Label> mainLevelText() const;
  Ref<Image> mainExperienceBar() const;
  // Level-up flashes. Only the run has any but the main weapon's.
  void Ef_bullet01_lvup();
  void Ef_bullet02_lvup();
  void flashSkillLevel(Skill skill);

  void hideBossBars();
  // Hides them for a game over. Restoring shows again those whose boss still lives.
  void suspendBossBars();
  void restoreBossBars();
  // Warns of an attack from above (1), below (2), the left (3) or the right (4).
  void Tips_On(int side);

  // --- in_game_fire.cpp

  // One shot of the main weapon, or of a kind in another slot, if its interval has passed.
  void Bullet_fire();
  void fire(Weapon weapon);
  // Releasing the main weapon or the melee weapon also turns off its automatic switch.
  void FireBullet_0n();
  void FireBullet_off();
  void hold(Weapon weapon);
  void release(Weapon weapon);
  bool holds(Weapon weapon) const { return weapon != Weapon::None && weaponHeld.at(rowOf(weapon)); }
  // Releases all but the main weapon.
  void OffAllBullet();

  // --- in_game_skills.cpp

  // Each casts if the skill is ready and she can pay for it. The story's slots are 0 and 1.
  void castFromSlot(int slot) { castStorySkill(slot, slot == 0 ? Skill01Num : Skill02Num); }
  void castStorySkill(int slot, Skill skill);
  void castRunSkill(Skill skill);
  void SkillButtonInit();
  // Skill 4 is cast once a life.
  void rearmSkill04();
  // The caller sees to it that she may.
  void StartSuper();
  // Asks for a redraw of all that shows her skill points.
  void skillPointsChanged();

  void SkillText();
  void SkillPointTextOn();
  void SkillButtonSetActive();
  void One_SkillButtonSetActive();

  // --- in_game_schema.cpp

  void describe(Schema& s) override;

 private:
  void readBattleKeys();
  void drawAmmunition();
  void fireHeldWeapons();
  void lightHeldWeapons();
  bool cast(Skill skill);

  std::array<bool, 3> suspendedBars_{};
};

inline InGame& hud() { return *InGame::_InGame; }

}  // namespace lark
