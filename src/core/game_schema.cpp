/*
 * Lists the fields and methods of Game for a Schema, each under a text name and grouped by the
 * part of the game they serve. FIELDS and METHODS take the members as they are; s.field and
 * s.method give a name of their own to array elements, to members named differently, and to
 * methods bound to an argument. Widgets that come in numbered sets are registered as families or
 * in a loop.
 */
#include "core/game.h"
#include "platform/script.h"

namespace lark {

void Game::describe(Schema& s) {
  FIELDS(s, gametype, IsBanshu, NoVelmo_Testing, crashReporterId);

  // Settings and progress
  FIELDS(s, DL, Mode, LanguageNum, MusicNum, AudioNum, SetKeyNum, TouchGuding, MoveSpeed, FirstStartNum, FirstTeachNum,
         score_Weapon, level_open_Num, LevelButtonOpenAniNum, LevelButtonAniIsOpenNum, LokiLV, LokiLVSave, LokiDeadLV);
  // The three endings share one array, and rowOf turns Easy, Normal and Hard into elements 0, 1
  // and 2. saveClear uses the same rows.
  s.field("Over_Easy", endingSeen[rowOf(Difficulty::Easy)]);
  s.field("Over_Normal", endingSeen[rowOf(Difficulty::Normal)]);
  s.field("Over_Hard", endingSeen[rowOf(Difficulty::Hard)]);
  FIELDS(s, LoadBullet_start, SaveBullet_start);
  METHODS(s, LoadBullet, SaveBullet, DeletSave);

  // Screens
  FIELDS(s, status, PanelAdvice, PanelReady, PanelLevel, PanelLevelOne, PanelLevelUp, PanelFirstStart, PanelFinsh,
         PanelInGame, PanelPush, PanelGameOver, PanelWin, PanelTeach, PanelSetKey, PanelLoading, PanelLoading_tolevel,
         PanelReadGo, ef_loading_tobattle, ef_loading_tobattle_china, ef_loading_tolevel, LvStartYesOrNo_panel,
         LvStartYesOrNo_panel_One, PlotPoint, UISave01, Plot_obj_save, Finish_Save, UI_Xiaoyouzi, panellevelup,
         win_effect, Win_Next, Touch_guding, TouchUpdateNow, IsHeroSetAndInGame);
  FIELDS(s, LVOpenAni_zhezhao, LVOpenAni_zhezhao2, LvOpenEffect);
  s.field("OldMousePos", oldMousePosition_);
  s.field("MouseTime", mouseStillTime_);
  // This name differs only in case from the field status listed above: the field holds the state,
  // while this method also switches the panels.
  s.method("Status", &Game::setStatus);
  METHODS(s, UpdateUI, READY_PLANE, ReadSet, TouchStartButton, TouchStartButton_LevelOne, TouchStartBtn, StartInGame,
          ToPanelFirstStart, LEVEL_PLANE, LEVELOne_PLANE, ToPanelLevelUp, LEVELUP_to_LEVEL_PLANE, PUSH_PLANE,
          PUSH_PLANEoff, teachbutton01, teachbutton02, teachbutton03, OutGame, UpdateTouch, BtnTouchGudingOnOff);

  // The level select
  FIELDS(s, ChapterNum, ChapterNumIng, PageNum, Bullte_Lift, Bullte_Right, PagaNumText, Tips_level, LvPageUpdate,
         ChapterCanUpdate, LvButtonUpdate);
  s.family("ChapterPage##", tabs);
  s.family("Page##", firstTabPages);
  s.family("Page2_##", secondTabPages);
  // Stage buttons are indexed by stage number, so the loop starts at 1 and element 0 gets no name.
  for (int stage = 1; stage <= kStoryStages; ++stage) s.field(stageName("BulletLevel", stage), stageButtons[stage]);
  METHODS(s, LevelPage, ChapterUpdate, LevelOpen, OksUpdateAll, LevelButtonOpenAni, IsBulletLift, IsBulletRight,
          OpenLvStartPanel, OpenLvStartPanel_One, LvStartYes, LvStartYes_One, LvStartNo, LvStartNo_One);

  // The battle
  FIELDS(s, bgUnit, bossUnit, unitManager, groupUnit, TimeStart, timestart, time, IsGameOver, BOSSDEAD_Win,
         BOSSDEAD_Win_ing, FinalBoss_Dead, FinalBoss_Dead_2, AllWin_PlaYerMOVE, PlayerDeadToLevel, IsWudi_ef);
  METHODS(s, StartGame, Player_OnDeath, Restart, ContinueGame, ISPlayerDeadToLevel, BOSSDEADfalse, FlyOrRun,
          PlayerButton03speed, WIN, INGAME_Level, PlotToLevel, GotoLogin, PlayAnim);

  // The HUD
  FIELDS(s, hpbar, hpText, hpTextMax, LifeText, time_ui, uiScore_weapon, uiScore2_weapon, uiScore3_weapon,
         UI_Tips_Warning, IsWarning, CanBeCareful, LoadHp, LoadScore, LoadLife, LoadLvUpNum);
  s.family("BulletLevelUp##_text", weaponPriceTexts);
  // These two families are ordered differently. drawWeaponPrices fills the texts by row of the
  // shop but finds a button by the weapon's number less one, so equal places in the two need not
  // mean the same weapon.
  s.family("Button_bullet##_levelup", weaponUpgradeButtons);
  s.family("Skill##Bullet", skillButtons);
  s.family("BulletING##", BulletING);
  s.family("UI_Effect_ButtleLVUP##", UI_Effect_ButtleLVUP);
  FIELDS(s, UiEffectPoint, EffectUiSkillpoint, EffectUiSkillpoint2);
  FIELDS(s, UiHit, UI_Hit01_player, UI_Hit01_player_china, UI_Hit_PlayerDEAD, UI_Hit_PlayerDEAD_china, UI_Hit_BossDead,
         UI_Hit_BossDead_china);
  // Labels come in pairs, and floatLabel picks the second of a pair only for zh_CN; zh_TW gets the
  // first.
  FIELDS(s, UI_Hit01, UI_Hit01_china, UI_Hit_Skill01_Player, UI_Hit_Skill01_Player_china);
  s.family("UI_Effect_Skill##", skillButtonFlashes);
  METHODS(s, UI_TEXT, OnPlayerScore, PlayerSkillPointLevel, Taps_Warning, Skill01BulletTouch, Skill02BulletTouch);

  // Debug switches
  s.field("exception", exception_);
  s.field("numbers", numbers_);
  METHODS(s, LvNum, LEVELopenAll, TestCrashReporter);
  // Every name is bound to the same LvNum with its own number: 5 sets the count to 5, after which
  // LevelOpen opens stages up to 6. The list skips 16, 18, 19 and 21.
  for (const int stagesWon : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 20, 22}) {
    s.method(numbered("LEVELopen##", stagesWon), &Game::LvNum, stagesWon);
  }
}

}  // namespace lark
