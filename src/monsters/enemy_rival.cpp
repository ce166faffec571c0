/*
 * Drives the rival's fight from a table of levels. EnemyHeroInit copies the health and rates of
 * his level into the monster, and EnemyHero_LokiPlay then runs every learned move on its own
 * timer, each due move striking a pose and spawning its shot. RivalMove indexes the rates, timers,
 * muzzles and shots alike, so its order must match theirs.
 */
#include "core/sound.h"
#include "monsters/enemy.h"
#include "platform/script.h"

// Loki, the heroine's rival. The attack poses of all monsters are here too, since only he gives voice to them.

namespace lark {
namespace {

enum RivalMove { kAttack1, kAttack2, kSkill1, kSkill2 };

struct RivalLevel {
  float HP;
  std::array<float, 4> rates;  // 0 for a move that he has yet to learn.
};

constexpr RivalLevel kLevels[Enemy::kRivalLevels] = {
    {100, {0.57f, 0, 0.12f, 0}},
    {150, {0.67f, 0.26f, 0.16f, 0}},
    {220, {0.73f, 0.37f, 0.17f, 0.04f}},
    {300, {0.87f, 0.49f, 0.18f, 0.09f}},
};

const RivalLevel* levelOf(const Enemy& rival) {
  // Levels count from 1. Any other level gives null, on which both callers leave the monster as it
  // is.
  return rival.EnemyHeroLV >= 1 && rival.EnemyHeroLV <= Enemy::kRivalLevels ? &kLevels[rival.EnemyHeroLV - 1] : nullptr;
}

void act(Enemy& monster, const char* trigger, const char* sound, const char* voice, int voicesInNine) {
  monster.pose(trigger);
  if (monster.attacktype != AttackType::EnemyHero_LOKI) return;
  Sound::PlayAudioByName(sound);
  // The upper bound is left out, so the draw is 1 to 9: with 3 he speaks one time in three, with 9
  // every time.
  if (randomInt(1, 10) <= voicesInNine) Sound::PlayAudioByName(voice);
}

void shoot(const Enemy& rival, RivalMove move) { spawnAt(rival.rivalShots[move], rival.rivalMuzzles[move]); }

Sequence EnemyHero_LokiPlay_Skill02(Enemy& rival) {
  co_await Wait{0.5};
  shoot(rival, kSkill2);
}

// He takes a breath after a skill.
void delayAllBut(Enemy& rival, RivalMove skill) {
  for (const RivalMove move : {kAttack1, kAttack2, kSkill1, kSkill2}) {
    // This may take a timer below zero.
    if (move != skill && rival.rivalRates[move] > 0) rival.rivalTimers[move] -= 1;
  }
}

}  // namespace

void Enemy::Attack01() { act(*this, "Attack01", "se_fire03", "se_loki_04", 3); }
void Enemy::Attack02() { act(*this, "Attack02", "se_fire03", "se_loki_03", 3); }
void Enemy::Skill01() { act(*this, "Skill01", "se_fire002", "se_loki_01", 5); }
void Enemy::Skill02() { act(*this, "Skill02", "se_fire021", "se_loki_05", 9); }

// His level decides, whatever the difficulty.
void Enemy::EnemyHeroInit() {
  if (const RivalLevel* level = levelOf(*this)) {
    HP = level->HP;
    rivalRates = level->rates;
  }
}

void Enemy::EnemyHero_LokiPlay() {
  if (!levelOf(*this)) return;
  const auto isDue = [&](RivalMove move) {
    // The rate is tested first, so the timer of an unlearned move is not even looked at.
    return rivalRates[move] > 0 && shotIsDue(rivalTimers[move], rivalRates[move]);
  };
  if (isDue(kAttack1)) {
    Attack01();
    shoot(*this, kAttack1);
  }
  if (isDue(kAttack2)) {
    Attack02();
    shoot(*this, kAttack2);
  }
  if (isDue(kSkill1)) {
    Skill01();
    shoot(*this, kSkill1);
    // This comes before the test of the second skill, which is thus held back in this same step.
    delayAllBut(*this, kSkill1);
    // At level 1 the first attack starts again from 0 rather than from the lowered timer.
    if (EnemyHeroLV == 1) rivalTimers[kAttack1] = 0;
  }
  if (isDue(kSkill2)) {
    startSequence(EnemyHero_LokiPlay_Skill02(*this));
    Skill02();
    delayAllBut(*this, kSkill2);
  }
}

}  // namespace lark
