#include <span>
#include <utility>

#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "core/stages.h"
#include "core/widgets.h"
#include "frontend/button_on.h"
#include "frontend/level_morvane.h"
#include "hero/element.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "hero/skill_point_ui.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite.h"
#include "platform/script.h"
#include "platform/ui/slider.h"
#include "stage/bg_unit.h"
#include "stage/group_unit.h"
#include "stage/unit_manager.h"

namespace lark {
namespace {

constexpr float kReviewEditionHp = 99999;

// Swings a second, by the melee weapon's level. The super adds one.
constexpr float kMeleeRates[] = {4, 5.5f, 7, 8.5f, 10};

// The run makes her earn these again.
constexpr Upgrade kUpgradesLostInTheRun[] = {
    Upgrade::Hp,       Upgrade::Sp,      Upgrade::Bullet01, Upgrade::Bullet02, Upgrade::Melee,
    Upgrade::Bullet04, Upgrade::Skill01, Upgrade::Skill02,  Upgrade::Skill03,  Upgrade::Skill04,
};

int livesAtStart(int stage, Difficulty difficulty) {
  if (stage == kRivalStage) return 1;
  return difficulty == Difficulty::Easy ? 6 : 3;
}

void setFireRate(std::span<const ObjectRef> shots, float rate) {
  for (const ObjectRef& shot : shots) {
    if (shot) shot->get<Element>().fireRate = rate;
  }
}

void takeOff(Player& player) {
  if (player.IsRunPlay) {
    player.Jump_up();
  } else if (player.IsFlyPlay) {
    player.Fly();
  }
}

Sequence StartGame_ie(Game& game) {
  co_await Wait{1};
  game.setStatus(Game::GAME_STATUS::InGame);
  if (game.IsGameOver) game.PanelGameOver->show();  // She fell in the first moment, and must still be asked.
  setShown(game.UI_Xiaoyouzi, false);
}

Sequence TouckOn(Game& game) {
  co_await Wait{1.2};
  game.UpdateTouch(true);
}

Sequence Loading_tobattle(Game& game) {
  spawnUnder(isChinaEdition(game.gametype) ? game.ef_loading_tobattle_china : game.ef_loading_tobattle, game.object());
  heroine().Fire2_off();
  game.PanelLoading->show();
  co_await Wait{0.5};
  Sound::PlayAudioByName("se_loadingToBattle");
  co_await Wait{1.5};
  game.PanelLoading->hide();
  game.PanelReadGo->show();
  co_await Wait{1.2};
  game.PanelReadGo->hide();
}

Sequence GAMEOVER_PLANE(Game& game) {
  heroine().Fire2_off();
  game.UpdateTouch(false);
  co_await Wait{0.9};
  // Time stops soon, and a loading screen would then stay over the question.
  game.PanelLoading->hide();
  game.PanelReadGo->hide();
  game.PanelGameOver->show();
  game.IsGameOver = true;
  Sound::PlayAudioByName("se_lost");
  hud().suspendBossBars();
  buttonOn().GAMEOVER_Tolevel();
}

// Lets her fall play out before everything freezes.
Sequence TIMESTOP() {
  co_await Wait{1};
  setTimeScale(0);
}

}  // namespace

// --- The start

// Gets ready what every battle shows, whatever its stage: the heroine with all she can bring on, the screens over the
// fight, and what they spawn. Each stage's directors get ready what the stage brings.
void Game::warmBattle() {
  Player& player = heroine();
  // And what code spawns by name: the prop weapon that super monsters drop, the sparkle of a skill point.
  for (const ObjectRef& tree :
       {ObjectRef(player.object()), player.pet01, player.pet02, bgUnit->SupreEffect,
        ObjectRef(&loadTemplate("Porp/prop_Bullet_A_a")), ObjectRef(&loadTemplate("Effect/effect_UiSkillpoint2_ef"))}) {
    warmPictures(tree, kPlayDepth);
  }
  for (const ObjectRef& screen :
       {PanelLoading, PanelReadGo, PanelInGame, PanelTeach, PanelPush, PanelGameOver, PanelWin, ef_loading_tobattle,
        ef_loading_tobattle_china, ef_loading_tolevel, EffectUiSkillpoint, EffectUiSkillpoint2, UI_Hit01,
        UI_Hit_Skill01_Player, UI_Hit01_player, UI_Hit_BossDead, UI_Hit_PlayerDEAD, UI_Tips_Warning}) {
    warmPictures(screen, kPlayDepth);
  }
}

void Game::StartGame() {
  Player& player = heroine();
  cancelTransitions();
  levels().startgame();

  player.dismissPets();
  player.requestWeaponRefresh();
  player.Life = livesAtStart(currentStage(), DL);
  player.SkillPoint = 0;
  undoLostBattle();
  PlayerSkillPointLevel();
  PlayerButton03speed();
  hud().Bullet03Num = SaveData::get<Weapon>(SaveKey::Bullet03Num);
  hud().Bullet_Prop_Number = SaveData::get(SaveKey::Bullet_Prop_Number);
  hud().SkillButtonInit();

  resetStage();
  warmBattle();
  timestart = true;
  time = 0;
  BOSSDEAD_Win_ing = false;
  startTransition(StartGame_ie(*this));
  startTransition(TouckOn(*this));
  startTransition(Loading_tobattle(*this));

  player.IsBullet001();
  player.protectFor(4);
  player.Init();
  TimeStart = true;
  player.FlyPlay();
  player.speed = MoveSpeed;
  takeOff(player);

  unitManager->Begin();
  groupUnit->GroupStart = true;
  groupUnit->BirthPoint_Group_start();

  if (Mode == GameMode::Run) stripHeroineForRun();
  hpbar->max = player.initHP;
  if (IsBanshu) player.HP = kReviewEditionHp;
}

void Game::resetStage() {
  bgUnit->object().show();

  bossUnit->EHInit();
  bossUnit->SupInitBgStop = false;
  bossUnit->DeletAllTest();

  bgUnit->DeletAllTest();
  bgUnit->SupInitBgStop = false;
  bgUnit->superMonsterDead.fill(false);
  BOSSDEADfalse();

  unitManager->DeletAllTest();
  unitManager->Init();
  groupUnit->DeletAllTest();
}

// The single-level run starts from nothing, with one life. The story reads its own values back from the save.
void Game::stripHeroineForRun() {
  Player& player = heroine();
  score_Weapon = 0;
  player.Life = 1;
  for (const Upgrade upgrade : kUpgradesLostInTheRun) player.levels[upgrade] = 0;
  player.mainWeapons = {};
  hud().Bullet02Num = Weapon::Melee;  // The only second weapon that its HUD has a button for.
  player.hplv_inithp();
  player.HP = player.initHP;
  PlayerButton03speed();
  PlayerSkillPointLevel();
  hud().SPbar->SP_Break = true;
  hud().CanUpdateLv = true;
}

void Game::BOSSDEADfalse() { bgUnit->bossDeaths.clear(); }

void Game::PlayerButton03speed() {
  const int level = heroine().levels[Upgrade::Melee];
  if (level < 0 || level >= std::ssize(kMeleeRates)) return;
  setFireRate(heroine().meleeShots, kMeleeRates[level]);
  setFireRate(heroine().superMeleeShots, kMeleeRates[level] + 1);
}

void Game::FlyOrRun() {
  Player& player = heroine();
  if (player.IsFlyPlay) {
    player.Run();
    player.IsFlyPlay = false;
    player.IsRunPlay = true;
  } else if (player.IsRunPlay) {
    player.Fly();
    player.IsFlyPlay = true;
    player.IsRunPlay = false;
  }
}

// --- Death and the continue

// She has already lost the life.
void Game::Player_OnDeath() {
  if (heroine().Life > 0) {
    heroine().Robirth();
    IsWudi_ef = true;
    return;
  }
  startTransition(GAMEOVER_PLANE(*this));
  groupUnit->Stop();
  unitManager->Stop();
  timeStop_ = startTransition(TIMESTOP());
}

void Game::Restart() {
  heroine().Fire2_off();
  heroine().Life = kLivesAfterDefeat;
  if (BOSSDEAD_Win_ing) {
    // She lost her last life after the boss fell, so the continue replays the clear.
    logLine("胜利了 但是命死光了 然后点了继续");
    cancelTransitions();
    PanelGameOver->hide();
    IsGameOver = BOSSDEAD_Win_ing = false;
    WIN();
    logLine("又出了一次胜利流程");
    BOSSDEAD_Win = LoadLife = true;
  } else {
    ContinueGame();
  }
  heroine().Init();
}

// The formations stay stopped: only the interval spawner starts again.
void Game::ContinueGame() {
  Player& player = heroine();
  timeStop_.cancel();
  player.Fire2_off();
  player.protectFor(3);
  UpdateTouch(true);
  TimeStart = true;
  player.FlyPlay();
  startSequence(EF_Invincible());

  setStatus(GAME_STATUS::InGame);
  IsGameOver = false;
  LoadLife = true;
  hud().restoreBossBars();
  takeOff(player);
  unitManager->Begin();
}

Sequence Game::EF_Invincible() {
  if (!std::exchange(IsWudi_ef, false)) co_return;
  const ObjectRef shield = instantiate(heroine().ef_Hero_Wudi, heroine().object());
  shield->destroyAfter(3.2f);
  co_await Wait{2.7};
  if (shield) shield->get<Animator>().setBool("Bool_Dead", true);
}

void Game::ISPlayerDeadToLevel() {
  PlayerDeadToLevel = true;
  IsGameOver = false;
}

}  // namespace lark
