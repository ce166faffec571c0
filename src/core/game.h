#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/kinds.h"
#include "core/stages.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace lark {

class BGUnit;
class BossUnit;
class Button;
class Figure;
class GroupUnit;
class Label;
class PanelLevelUp;
class Slider;
class TouchStick;
class UnitManager;

// The flow of the game: which screen is up, how battles start and end, and the progress between them.
// Each group of operations below names the file that holds it.
class Game : public Component {
 public:
  enum class GAME_STATUS {
    Ready,  // The title.
    InGame,
    Over,
    Level,  // The level select.
    Loading,
    Win,
    Push,     // Pause.
    LevelUp,  // The upgrade shop.
    FirstStart,
    ReadGo,
    Finish,
    LevelOne,  // The single-level run's screen.
    Advice,
  };

  static constexpr float kDefaultMoveSpeed = 0.06f;
  static constexpr int kLivesAfterDefeat = 2;

  static inline Ref<Game> _game;

  // --- The edition

  GameType gametype = GameType::PC;
  bool IsBanshu = false;  // Banshu: the review edition, with every stage open and a heroine who can't lose.
  bool NoVelmo_Testing = false;
  std::string crashReporterId;

  // --- Settings and progress

  Difficulty DL = Difficulty::Unchosen;
  GameMode Mode = GameMode::Story;
  UILanguage LanguageNum = UILanguage::en_US;
  int MusicNum = 100, AudioNum = 100;  // Volumes, in percent.
  int SetKeyNum = 0;                   // The layout of the on-screen buttons.
  int TouchGuding = 0;                 // Guding: fixed. At 0 the touch stick floats.
  float MoveSpeed = kDefaultMoveSpeed;

  int FirstStartNum = 0;            // 1 once the opening has been seen.
  int FirstTeachNum = 0;            // 1 once the tutorial has.
  int score_Weapon = 0;             // What upgrades are paid with.
  int level_open_Num = 0;           // Story stages won in order.
  int LevelButtonOpenAniNum = 0;    // The stage just won, until its unlock animation has run.
  int LevelButtonAniIsOpenNum = 0;  // The last stage whose unlock animation has run.
  std::array<int, kDifficultyCount> endingSeen{};
  int LokiLV = 0, LokiLVSave = 1, LokiDeadLV = 0;  // The rival's level: chosen, highest open, last beaten.

  // --- The battle

  Ref<BGUnit> bgUnit;
  Ref<BossUnit> bossUnit;
  Ref<UnitManager> unitManager;
  Ref<GroupUnit> groupUnit;

  bool TimeStart = false;  // A battle is on. Pause and game over freeze it without clearing this.
  bool timestart = false;  // The battle clock runs.
  float time = 0;
  bool IsGameOver = false;
  bool BOSSDEAD_Win_ing = false;                          // The stage is cleared, and "Ok" leaves it.
  bool FinalBoss_Dead = false, FinalBoss_Dead_2 = false;  // The coming clear is the first or the second ending.
  bool AllWin_PlaYerMOVE = false;                         // She flies out of an ending's last scene.
  bool PlayerDeadToLevel = false;                         // What her deaths cost is to be read back from the save.
  bool IsWudi_ef = false;                                 // Wudi: invincible. Her shield is due.
  bool IsHeroSetAndInGame = false;                        // The title has been left at least once.

  // --- Requests. Anyone may raise one; the next `onFrame` serves and clears it.

  bool BOSSDEAD_Win = false;
  bool IsWarning = false, CanBeCareful = false;
  bool LoadBullet_start = false, SaveBullet_start = false;
  bool TouchUpdateNow = false;
  bool LvPageUpdate = true, ChapterCanUpdate = true, LvButtonUpdate = true;
  bool LoadHp = true, LoadScore = true, LoadLife = true;
  bool LoadLvUpNum = false;  // Stays raised while the shop is open, and from the start of a battle.

  // --- Screens

  GAME_STATUS status = GAME_STATUS::Ready;
  ObjectRef PanelAdvice, PanelReady, PanelLevel, PanelLevelOne, PanelLevelUp, PanelFirstStart, PanelFinsh;
  ObjectRef PanelInGame, PanelPush, PanelGameOver, PanelWin, PanelTeach, PanelSetKey;
  ObjectRef PanelLoading, PanelLoading_tolevel, PanelReadGo;
  ObjectRef ef_loading_tobattle, ef_loading_tobattle_china, ef_loading_tolevel;
  ObjectRef LvStartYesOrNo_panel, LvStartYesOrNo_panel_One;
  ObjectRef PlotPoint;                             // The parent of cut-scenes.
  ObjectRef UISave01, Plot_obj_save, Finish_Save;  // The opening, the cut-scene and the ending, while they play.
  ObjectRef UI_Xiaoyouzi;                          // Xiaoyouzi: Little Pomelo, the mascot.
  Ref<lark::PanelLevelUp> panellevelup;
  Ref<Figure> win_effect;
  Ref<Button> Win_Next;
  Ref<TouchStick> Touch_guding;

  // --- The level select. Its "chapters" are its two tabs.

  int ChapterNum = 1;     // How many tabs are open.
  int ChapterNumIng = 1;  // The tab shown.
  int PageNum = 1;
  std::array<ObjectRef, 2> tabs;
  std::array<ObjectRef, 3> firstTabPages;
  std::array<ObjectRef, 2> secondTabPages;
  PerStage<Ref<Button>> stageButtons;
  Ref<Button> Bullte_Lift, Bullte_Right;  // The page arrows.
  Ref<Label> PagaNumText;
  ObjectRef LVOpenAni_zhezhao, LVOpenAni_zhezhao2;  // Zhezhao: mask. Both are up while a stage is being unlocked.
  ObjectRef LvOpenEffect;
  ObjectRef Tips_level;  // Says that an upgrade is affordable.

  // --- The HUD. A layout may leave out any of these but `hpbar` and `UI_Tips_Warning`.

  Ref<Slider> hpbar;
  Ref<Label> hpText, hpTextMax, LifeText, time_ui;
  Ref<Label> uiScore_weapon, uiScore2_weapon, uiScore3_weapon;
  std::array<Ref<Label>, 4> weaponPriceTexts;
  std::array<ObjectRef, 4> weaponUpgradeButtons;
  std::array<ObjectRef, 2> skillButtons, skillButtonFlashes;
  ObjectRef UI_Tips_Warning;
  std::array<ObjectRef, 4> BulletING;                 // Marks the weapon in use: 1, 2, 4 or the melee one.
  std::array<ObjectRef, 4> UI_Effect_ButtleLVUP;      // Flashes when a weapon's level is bought.
  ObjectRef UiEffectPoint;                            // The parent of the orbs that carry skill points.
  ObjectRef EffectUiSkillpoint, EffectUiSkillpoint2;  // An orb of one point, and one of two.
  ObjectRef UiHit;                                    // The parent of the labels that float over a hit.
  ObjectRef UI_Hit01, UI_Hit01_china, UI_Hit_Skill01_Player, UI_Hit_Skill01_Player_china;
  ObjectRef UI_Hit01_player, UI_Hit01_player_china, UI_Hit_PlayerDEAD, UI_Hit_PlayerDEAD_china;
  ObjectRef UI_Hit_BossDead, UI_Hit_BossDead_china;

  // --- game.cpp: start-up and the frame

  void onLoad() override { _game = this; }
  void onCreate() override;
  void onStart() override;
  void onStep(float dt) override;
  void onFrame(float dt) override;
  void onAfterFrame(float dt) override;

  // Starts a sequence that belongs to the way into, through or out of a battle. Whatever overtakes that way (a quit,
  // a logout, the next start) ends all such sequences, so that none of them fires on the wrong screen.
  SequenceHandle startTransition(Sequence sequence);

  // --- game_screens.cpp: the title, the menus, pause and the touch stick

  void setStatus(GAME_STATUS next);
  void UpdateUI();
  void READY_PLANE();
  void ReadSet();
  void TouchStartButton();
  void TouchStartButton_LevelOne();
  void TouchStartBtn();
  void StartInGame();
  void ToPanelFirstStart();
  void LEVEL_PLANE();
  void LEVELOne_PLANE();
  void ToPanelLevelUp();
  void LEVELUP_to_LEVEL_PLANE();
  void PUSH_PLANE();
  void PUSH_PLANEoff();
  void teachbutton01();
  void teachbutton02() { teachbutton01(); }
  void teachbutton03();
  void OutGame();
  void UpdateTouch(bool wanted);
  void BtnTouchGudingOnOff();

  // --- game_level_select.cpp

  void LevelPage();
  void ChapterUpdate();
  void LevelOpen();
  void OksUpdateAll();
  Sequence LevelButtonOpenAni();
  void IsBulletLift();
  void IsBulletRight();
  void OpenLvStartPanel();
  void OpenLvStartPanel_One();
  void LvStartYes();
  void LvStartYes_One();
  void LvStartNo();
  void LvStartNo_One();

  // --- game_battle.cpp: the start, her deaths and the continue

  void StartGame();
  void Player_OnDeath();
  void Restart();
  void ContinueGame();
  void ISPlayerDeadToLevel();
  void BOSSDEADfalse();
  void FlyOrRun();
  void PlayerButton03speed();
  // Shows her shield for as long as a respawn protects her, if one is due.
  Sequence EF_Invincible();

  // --- game_clear.cpp: the ways out of a battle

  void WIN();
  void INGAME_Level();
  void PlotToLevel();
  void GotoLogin();
  void PlayAnim(const std::string& name, bool loop);

  // --- game_progress.cpp: what is saved

  void LoadBullet();
  void SaveBullet();
  void DeletSave();
  // Debug switches: count that many stages as won; open everything.
  void LvNum(int stagesWon);
  void LEVELopenAll();

  // --- game_hud.cpp

  void UI_TEXT();
  void OnPlayerScore(int score);
  void PlayerSkillPointLevel();
  void Taps_Warning();
  void Skill01BulletTouch() { coolSkillButton(0); }
  void Skill02BulletTouch() { coolSkillButton(1); }

  // --- game_schema.cpp

  void describe(Schema& s) override;

 private:
  void InitCrashReporter();
  void TestCrashReporter();
  void cancelTransitions();

  void enterLevelSelect(GAME_STATUS screen);
  void stopBattleClock();
  void focusAfterRedraw(Ref<Button> button);
  void lockStageButtons();

  void resetStage();
  void stripHeroineForRun();
  void warmBattle();
  Sequence warmBattleSoon();

  void stopSpawners();
  void clearStage();
  void showLevelSelectAgain();
  void focusStageJustPlayed();
  void holdLevelSelect(bool held);
  Sequence ingame_level_ie();
  Sequence ingame_levelOne_ie();
  Sequence plot_level_ie();

  void loadSettings();
  void loadProgress();
  void saveNewGame();
  void saveClear();
  void undoLostBattle();

  void drawWeaponPrices();
  void coolSkillButton(int slot);

  std::vector<SequenceHandle> transitions_;
  SequenceHandle timeStop_, closingConfirmation_;
  Ref<Button> focusAfterRedraw_;
  Vec2 oldMousePosition_{0};
  float mouseStillTime_ = 0;
  std::string exception_;
  std::vector<int> numbers_;
};

inline Game& game() { return *Game::_game; }

}  // namespace lark
