/*
 * Registers the HUD's fields and methods with a Schema under text names. Arrays and methods that
 * take a parameter stand behind series of numbered names, so one C++ member serves several names.
 * The position of an entry in its array, or the value bound to a method, decides what a given name
 * reaches.
 */
#include "hero/hp_ui.h"
#include "hero/in_game.h"
#include "hero/skill_point_ui.h"
#include "platform/script.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace lark {

void InGame::describe(Schema& s) {
  FIELDS(s, Bullet01Num, Bullet02Num, Bullet03Num, Bullet_Prop_Number, Skill01Num, Skill02Num, Bullet_Fireing, Puehing);
  s.family("Bullet##_Fireing", weaponHeld);
  s.family("CanSklii##BulletTouch", skillReady);
  FIELDS(s, LoadBulletNum, LoadBulletPropNum, StartBulletSX, ef_bullet01_lvup_Start, SkillTextStart,
         SkillPointTextOn_start, CanSkillButtonSetActive, CanUpdateLv);

  FIELDS(s, HpUI, SPbar, SkillPointText, SkillPointMaxText, Button_super, Button_super_bg, Button_super_effect,
         Cutin_hero01, BeCareful);
  s.family("SupEf_SpBar_Lv##", superGlows, 0);
  // `bar` moves on only in the second call, so a bar and its fill share an index: suffix "2" binds
  // BossHpBar2 to bossBars[1] and BossHpBar_hp2 to bossBarFills[1].
  for (int bar = 0; const std::string suffix : {"", "2", "3"}) {
    s.field("BossHpBar" + suffix, bossBars[bar]);
    s.field("BossHpBar_hp" + suffix, bossBarFills[bar++]);
  }
  // The order of this list fixes the indices of sideWarnings, from 0 for Tips_up to 3 for
  // Tips_right.
  for (int side = 0; const char* name : {"Tips_up", "Tips_down", "Tips_lift", "Tips_right"}) {
    s.field(name, sideWarnings[side++]);
  }

  FIELDS(s, NormalAtkButton, Bullet01_LV_text, BulletNumber, Bullet01_bar, ef_bullet01_lvup);
  s.family("Bullet01_##", mainIcons);
  s.family("Bullet02_##", secondIcons);
  s.family("Bullet03_##", propIcons, 5);
  s.family("BulletSX##", attributeIcons, 0);
  // Skill01 and Skill02 stand here for the two story slots, not for skills. The second index of
  // skillButtons is the skill's row.
  s.family("Skill01_##Bullet", skillButtons[0]);
  s.family("Skill02_##Bullet", skillButtons[1]);
  s.family("Skill##_LV_text", skillCostTexts);
  s.field("TimeText", countdownTexts[0]);
  s.field("TimeText2", countdownTexts[1]);

  FIELDS(s, OneAtkButton, One_Bullet02, One_Bullet01_LVtext, One_Bullet02_LVtext, One_Bullet01_bar,
         One_ef_bullet01_lvup, One_ef_bullet02_lvup);
  s.family("One_Bullet01_##", runMainIcons);
  s.family("One_BulletSX##", runAttributeIcons, 0);
  s.family("One_Button_Ski##", runSkillButtons);
  s.family("One_Skill##_LVtext", runSkillLevelTexts);
  s.family("One_ef_Skill##_lvup", runSkillFlashes);

  METHODS(s, BAndSButton, BulletSX, Bullet05To09SetActive, One_UpdateLv, Ef_bullet01_lvup, Ef_bullet02_lvup, Tips_On);
  METHODS(s, Bullet_fire, FireBullet_0n, FireBullet_off, OffAllBullet);
  METHODS(s, SkillButtonInit, StartSuper, SkillText, SkillPointTextOn, SkillButtonSetActive, One_SkillButtonSetActive);
  for (int kind = 1; kind <= std::ssize(weaponHeld); ++kind) {
    const auto weapon = static_cast<Weapon>(kind);
    s.method(numbered("Bullet##_fire", kind), &InGame::fire, weapon);
    s.method(numbered("FireBullet##_0n", kind), &InGame::hold, weapon);
    s.method(numbered("FireBullet##_off", kind), &InGame::release, weapon);
  }
  // Skills count from 1, their rows from 0. For kind 3 the Skill02 name calls castStorySkill with
  // slot 1 and Skill03.
  for (int kind = 1; kind <= std::ssize(skillReady); ++kind) {
    const auto skill = static_cast<Skill>(kind);
    s.method(numbered("Skill01_##_fire", kind), &InGame::castStorySkill, 0, skill);
    s.method(numbered("Skill02_##_fire", kind), &InGame::castStorySkill, 1, skill);
    s.method(numbered("One_Skill##_fire", kind), &InGame::castRunSkill, skill);
    s.method(numbered("Ef_skill##_lvup", kind), &InGame::flashSkillLevel, skill);
  }
}

}  // namespace lark
