/*
 * Decides, frame by frame, when bosses and the rival come on. While the game's time runs and the
 * schedule is not held, InsBoss picks by stage: the rival's own stage, the run stage, or a story
 * stage, where the rival's visit is handled before the stage's own schedule. Progress is kept in
 * the countdowns and flags here, since the schedule functions are called afresh each frame. EHInit
 * re-arms the rival and the music, and Init the boss countdowns and deaths.
 */
#include "bosses/brain/boss_unit.h"

#include "bosses/brain/schedule.h"
#include "core/sound.h"
#include "frontend/level_morvane.h"
#include "hero/slow_motion.h"
#include "monsters/enemy.h"
#include "onemode/boss_unit_one.h"
#include "stage/warm_up.h"

namespace lark {
namespace {

// The rival sets off this long before his visit is up, and takes this long to go.
constexpr float kRivalLeavesAt = 3, kRivalExitSeconds = 2;

Sequence Timex_ie() {
  setPace(0.1f);
  co_await Wait{0.06};
  co_await slowMotion(0.5f, 0.3f);
}

bool isRivalLevel(int level) { return level >= 1 && level <= Enemy::kRivalLevels; }

}  // namespace

void BossUnit::describe(Schema& s) {
  FIELDS(s, bossunit_one, boss_deathTime, SupInitBgStop, BossTimeStart, nms, nms2, SaveBoss01, SaveBoss02, startPool,
         EHStart, EH_IsIn, EnemyHeroSave01, EHinitTime, EHTimer);
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    // The enumerator's own name goes into the schema, so renaming one changes the field name too.
    timers_[i].describeIn(s, std::string(enumName(static_cast<BossTimer>(i))), "bf");
  }
  visitDelay.describeIn(s, "EH_InsTime", "_bf");
  visitLength.describeIn(s, "EH_InTime", "_bf");
  bossDeaths.describeIn(s);
  s.family("BossObjSave##", warmBosses);
  s.family("Boss5_2_Monster##", kittens);
  s.field("startbgm", musicCues[0]);
  for (int cue = 2; cue <= 4; ++cue) s.field(numbered("startbgm#", cue), musicCues[cue - 1]);
  METHODS(s, EHInit, InitStart, Init, DeletAllTest, DeletPool);
}

void BossUnit::EHInit() {
  musicCues.fill(true);
  EHStart = true;
  EH_IsIn = false;
  EHTimer = 0;
  // With the default backup of 15, he comes between 15 and 30 seconds into the battle.
  visitDelay.left = randomFloat(visitDelay.backup, 2 * visitDelay.backup);
  visitLength.restore();
  // His own stage brings him on at once; a visit comes a while into another.
  if (currentStage() == kRivalStage) warmPicturesOf(loadTemplate(kRival));
  if (currentStage() != kRivalStage && rivalVisits()) warmPicturesOf(loadTemplate(kRival), Needed::later);
}

// While a level of his is open and unbeaten.
bool BossUnit::rivalVisits() { return isRivalLevel(game().LokiLV) && game().LokiDeadLV == game().LokiLV - 1; }

void BossUnit::InitStart() {
  for (Countdown& timer : timers_) timer.keep();
  bossDeaths.clear();
}

void BossUnit::Init() {
  for (Countdown& timer : timers_) timer.restore();
  bossDeaths.clear();
  boss_deathTime = false;
}

void BossUnit::DeletAllTest() {
  // Cancelled before the children are destroyed, because the boss that it brings on is one of
  // them.
  entrance.cancel();
  object().destroyChildren();
  bossunit_one->withdrawDoors();
  Init();
}

void BossUnit::DeletPool() {
  discard(warmBosses);
  startPool = true;
}

void BossUnit::hitStopIfDue() {
  // The flag is cleared as it is read, so one death gives one slow motion however often this is
  // called.
  if (std::exchange(boss_deathTime, false)) startSequence(Timex_ie());
}

void BossUnit::onFrame(float) {
  BossTimeStart = !SupInitBgStop;
  if (game().TimeStart && BossTimeStart) InsBoss();
}

void BossUnit::InsBoss() {
  const int stage = currentStage();
  if (stage == kRivalStage) runRivalStage();
  if (stage == kRunStage) bossunit_one->StartBOSSONE();
  if (!isStoryStage(stage)) return;

  InEnemyHero_Loki();
  Schedule schedule(*this);
  if (const StageSchedule script = scheduleOf(stage)) script(schedule);
}

// --- The rival

Object& BossUnit::spawnRival() {
  Object& rival = spawnUnder(loadTemplate(kRival), object());
  // Outside the range of his levels, the template's own EnemyHeroLV stands.
  if (isRivalLevel(game().LokiLV)) rival.get<Enemy>().EnemyHeroLV = game().LokiLV;
  Sound::PlayAudioByName("se_loki_open");
  return rival;
}

void BossUnit::InEnemyHero_Loki() {
  if (EHStart && (visitDelay.left -= frameTime()) <= 0) {
    // Cleared even if he does not come, so that the chance is spent for this battle.
    EHStart = false;
    if (rivalVisits()) {
      EnemyHeroSave01 = spawnRival();
      EnemyHeroSave01->get<Enemy>().EnemyHero_EHLevel = false;
      EH_IsIn = true;
    }
  }
  // The visit runs down only while he is here. Of the default 35 seconds he stays 32; then he is
  // sent off, and he is destroyed 2 seconds later.
  if (!EH_IsIn || (visitLength.left -= frameTime()) > kRivalLeavesAt) return;
  EH_IsIn = false;
  // He may have been beaten and removed before his time was up.
  if (!EnemyHeroSave01) return;
  EnemyHeroSave01->get<Enemy>().Out();
  Sound::PlayAudioByName("se_loki_out");
  EnemyHeroSave01->destroyAfter(kRivalExitSeconds);
}

void BossUnit::runRivalStage() {
  // The timer runs only while `startPool` is set, so he comes once, until DeletPool sets it again.
  if (startPool && (EHTimer += frameTime()) >= EHinitTime) {
    startPool = false;
    EHTimer = 0;
    warmBosses[0] = spawnRival();
  }
  hitStopIfDue();
}

}  // namespace lark
