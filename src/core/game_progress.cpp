/*
 * Carries progress and settings between the save and memory. loadSettings reads what the title
 * needs, loadProgress reads the rest, and the writers set their keys and then call SaveData::Save
 * once for the group. The attributes and experience of the main weapons take a separate path:
 * loadProgress, undoLostBattle and saveClear only raise LoadBullet_start or SaveBullet_start,
 * while LoadBullet and SaveBullet do the work.
 */
#include <algorithm>

#include "core/game.h"
#include "core/save_data.h"
#include "core/sound.h"
#include "core/widgets.h"
#include "frontend/level_morvane.h"
#include "frontend/level_select.h"
#include "frontend/settings.h"
#include "hero/in_game.h"
#include "hero/player.h"
#include "platform/script.h"
#include "platform/system/store.h"
#include "platform/ui/slider.h"

namespace lark {
namespace {

constexpr int kNewGameScore = 10;
constexpr int kOpenAllScore = 900;
// Beyond any play, and with room left to count on.
constexpr int kMostEarned = 1'000'000'000;

// Indexed by rowOf, so the keys must keep the order of Difficulty: Easy is 1 and takes row 0, Hard
// is 3 and takes row 2.
constexpr SaveKey kEndingKeys[kDifficultyCount] = {SaveKey::Over_Easy, SaveKey::Over_Normal, SaveKey::Over_Hard};

struct MainWeaponKeys {
  Weapon weapon;
  SaveKey attribute, experience;
};

// LoadBullet and SaveBullet both walk this table, so what one writes the other reads back under
// the same keys.
constexpr MainWeaponKeys kMainWeaponKeys[] = {
    {Weapon::Bullet01, SaveKey::A_a_Bullet01, SaveKey::bullet001_tolvNum},
    {Weapon::Bullet02, SaveKey::A_a_Bullet02, SaveKey::bullet002_tolvNum},
    {Weapon::Bullet04, SaveKey::A_a_Bullet04, SaveKey::bullet004_tolvNum},
};

// Calls `visit(key, slot, what a new game has in it)` for the four slots that the shop fills.
void forEachSlot(auto visit) {
  visit(SaveKey::Bullet01Num, hud().Bullet01Num, Weapon::Bullet01);
  visit(SaveKey::Bullet02Num, hud().Bullet02Num, Weapon::Melee);
  visit(SaveKey::Skill01Num, hud().Skill01Num, Skill::Skill01);
  visit(SaveKey::Skill02Num, hud().Skill02Num, Skill::Skill02);
}

int savedVolume(SaveKey key) { return SaveData::getAmount(key, Sound::kFullVolume, Sound::kFullVolume); }

// A saved speed outside the range of the settings is drawn to the nearer end.
float savedMoveSpeed() {
  return std::clamp(SaveData::getFloat(SaveKey::MoveSpeed, Game::kDefaultMoveSpeed), SetKey_phone::kSlowest,
                    SetKey_phone::kFastest);
}

}  // namespace

// --- Reading

// What is needed before the story is entered.
void Game::loadSettings() {
  SaveData::Load();
  FirstStartNum = SaveData::get(SaveKey::FirstStartNum);
  // On a first start the volumes are written before the reads below, which then find full volume.
  if (FirstStartNum == 0) {
    SaveData::set(SaveKey::MusicNum, Sound::kFullVolume);
    SaveData::set(SaveKey::AudioNum, Sound::kFullVolume);
    SaveData::Save();
  }
  MusicNum = savedVolume(SaveKey::MusicNum);
  AudioNum = savedVolume(SaveKey::AudioNum);
  Sound::setMusicPercent(MusicNum);
  Sound::setEffectsPercent(AudioNum);

  DL = SaveData::get<Difficulty>(SaveKey::DL);
  SetKeyNum = SaveData::get(SaveKey::SetKeyNum);
  TouchGuding = SaveData::get(SaveKey::TouchGuding);
  MoveSpeed = savedMoveSpeed();
  FirstTeachNum = SaveData::get(SaveKey::FirstTeachNum);
  LevelButtonAniIsOpenNum = SaveData::get(SaveKey::LevelButtonAniIsOpenNum);
  LokiLVSave = SaveData::get(SaveKey::LokiLVSave, 1);
  LokiDeadLV = SaveData::get(SaveKey::LokiDeadLV);
}

// Replaces whatever a single-level run or a deleted save has left in memory.
void Game::loadProgress() {
  score_Weapon = SaveData::getAmount(SaveKey::score_Weapon, kMostEarned);
  MoveSpeed = savedMoveSpeed();
  level_open_Num = SaveData::get(SaveKey::level_open_Num);
  levels().loadLes();
  // LevelOpen only opens buttons, so those left open by earlier progress have to be locked here.
  lockStageButtons();
  LvButtonUpdate = true;

  heroine().levels.load();
  // The order matters: the levels come first, then hplv_inithp, and only then is initHP read for
  // the length of the bar.
  heroine().hplv_inithp();
  hpbar->max = heroine().initHP;
  LoadBullet_start = true;
  forEachSlot([](SaveKey key, auto& slot, auto initial) { slot = SaveData::get(key, initial); });
}

// Gives back what her deaths took away, if she has just left a battle unfinished.
void Game::undoLostBattle() {
  if (!PlayerDeadToLevel) return;
  // Clearing the flag makes a second call do nothing; otherwise it would replace the current score
  // with the saved one again.
  PlayerDeadToLevel = false;
  score_Weapon = SaveData::getAmount(SaveKey::score_Weapon, kMostEarned);
  heroine().levels.load();
  heroine().Life = kLivesAfterDefeat;
  LoadBullet_start = true;
}

void Game::LoadBullet() {
  for (const auto& [weapon, attribute, experience] : kMainWeaponKeys) {
    heroine().mainWeapon(weapon) = {SaveData::get(attribute), SaveData::getAmount(experience, kMostEarned)};
    heroine().levels.load(upgradeOf(weapon));
  }
}

// --- Writing

void Game::SaveBullet() {
  for (const auto& [weapon, attribute, experience] : kMainWeaponKeys) {
    SaveData::set(attribute, heroine().mainWeapon(weapon).attribute);
    SaveData::set(experience, heroine().mainWeapon(weapon).experience);
    heroine().levels.store(upgradeOf(weapon));
  }
  SaveData::Save();
}

// Only the save is written. StartInGame calls loadProgress right after this to bring the same
// values into memory.
void Game::saveNewGame() {
  levels().FirstIngame();
  SaveData::set(SaveKey::score_Weapon, kNewGameScore);
  SaveData::setFloat(SaveKey::MoveSpeed, kDefaultMoveSpeed);
  forEachSlot([](SaveKey key, auto& /*slot*/, auto initial) { SaveData::set(key, initial); });
  SaveData::Save();
}

void Game::saveClear() {
  // An unchosen difficulty is 0, for which rowOf gives -1, so isChosen has to pass before either
  // table is indexed.
  if ((FinalBoss_Dead || FinalBoss_Dead_2) && isChosen(DL)) {
    endingSeen[rowOf(DL)] = 1;
    SaveData::set(kEndingKeys[rowOf(DL)], 1);
  }
  SaveData::set(SaveKey::score_Weapon, score_Weapon);
  SaveData::set(SaveKey::level_open_Num, level_open_Num);
  for (const Weapon weapon : kUpgradableWeapons) heroine().levels.store(upgradeOf(weapon));
  SaveData::set(SaveKey::Bullet03Num, hud().Bullet03Num);
  SaveData::set(SaveKey::Bullet_Prop_Number, hud().Bullet_Prop_Number);
  SaveData::Save();
  // The attributes and experience of the main weapons are not among the keys above; SaveBullet
  // writes them.
  SaveBullet_start = true;
}

// What is in memory goes too, or it would be saved again later.
void Game::DeletSave() {
  store().deleteAll();
  // The empty store is saved before the loaders run, so they fill memory from what a deleted save
  // returns.
  SaveData::Save();
  loadSettings();
  loadProgress();
  // The assignments in the two loaders do not cover these fields, so they are reset one by one.
  endingSeen = {};
  LevelButtonOpenAniNum = 0;
  ChapterNumIng = 1;
  setShown(Level_EnemyHeroButton::_EHButton->LOKI, false);
}

// --- Debug switches

void Game::LvNum(int stagesWon) {
  // Both counts get the same number, which marks the unlock animation for that stage as already
  // shown. LevelButtonOpenAni relies on this to record a clear that it is about to celebrate.
  level_open_Num = LevelButtonAniIsOpenNum = stagesWon;
  SaveData::set(SaveKey::level_open_Num, stagesWon);
  SaveData::set(SaveKey::LevelButtonAniIsOpenNum, stagesWon);
  SaveData::Save();
}

void Game::LEVELopenAll() {
  // LevelOpen compares stage - 1 with this count, so one more than the number of stages is enough
  // for all of them.
  LvNum(kStoryStages + 1);
  // With 0 here StartInGame would begin a new game and write its starting score over this one.
  FirstStartNum = 1;
  score_Weapon = kOpenAllScore;
  SaveData::set(SaveKey::FirstStartNum, FirstStartNum);
  SaveData::set(SaveKey::score_Weapon, score_Weapon);
  SaveData::Save();
  logLine("全解锁");
}

}  // namespace lark
