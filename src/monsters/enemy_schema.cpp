/*
 * Gives the schema the names under which a monster's fields and methods are known. Enemy::describe
 * goes from the base unit through the life fields to its own, and ends with the steps named in the
 * species table.
 */
#include "monsters/enemy.h"
#include "monsters/species/species.h"
#include "monsters/testing.h"
#include "platform/script.h"

namespace lark {

void EnemyLife::describeLife(Schema& s) {
  FIELDS(s, playtype, death, CanStart, initY, BulletSP, DeadSP_Random, Random_porp, Random_porp_A_a);
  // A family names the elements of one array, with a number in place of the hash signs.
  s.family("SupMonsterDead##", supMonsterDead);
  FIELDS(s, isflying, isfloating, isfloating2, HuoniaoStartTime, HaveHeroPosition, ToHeroRot);
  FIELDS(s, Attacking, DropAttackstart, IsRebound, skill01_CanHit, skill02_CanHit, skill03_CanHit, StayTime);
  FIELDS(s, CanJump, yabaobaojump, TunshuCanJump, luoshiStart, meiqiInit, ciweicanfire, pitifire, dajinyufire, fantan,
         bugounum, ttjy, yanshuMove, RandomMoveYanshu);
  s.family("YanshuStart#", yanshuModes);
  FIELDS(s, EnemyHeroLV, EnemyHero_EHLevel);
  s.family("EHfireRate#", rivalRates);
  s.family("EHfireTime#", rivalTimers);
}

void Enemy::describe(Schema& s) {
  Unit::describe(s);
  // The life fields have a describing method of their own, so without this call they would go
  // unnamed.
  describeLife(s);
  FIELDS(s, attacktype, combi, Baba, IsInBg, PositsonNoMove, min, max, lifetime, TagDead_isdead, IsSupMonster, InsDef,
         DefObj, FloatplayNum, FloatPlay_IsRotate, Init_Y);
  FIELDS(s, HaveAttack01, start_firetime, start_firetime_2, start_firetime_3, ThisNoSp, testing, ReferenceObj,
         OtherAttackBox);
  FIELDS(s, HitDian, Rebound_Bullet_tavo01, Rebound_Bullet_tavo04, Rebound_Bullet_tavo_sk01, AtHeroIsDead);
  FIELDS(s, DeadEffect, DeadEffectDian, DeadToDelTime, DeadIs_0_Time, DeadSkillPoint, porp, porp_Random, IsPorp_Random);

  FIELDS(s, EnemyHero);
  s.family("EH_Thefire##", rivalMuzzles);
  // The indices are those of RivalMove in enemy_rival.cpp: 0 and 1 for the attacks, 2 and 3 for
  // the skills. A shot under another index would leave with the wrong move.
  s.field("EH_Atk01_Bullet", rivalShots[0]);
  s.field("EH_Atk02_Bullet", rivalShots[1]);
  s.field("EH_Ski01_Bullet", rivalShots[2]);
  s.field("EH_Ski02_Bullet", rivalShots[3]);

  // These names lead into fresh_, apart from the live fields of similar name: HP_S sets fresh_.HP
  // and leaves HP alone.
  s.field("HP_S", fresh_.HP);
  s.field("fireRate_S", fresh_.fireRate);
  s.field("InitFireTimer", fresh_.fireTimer);
  s.field("BulletSP_S", fresh_.life.BulletSP);
  s.field("DeadSP_Random_S", fresh_.life.DeadSP_Random);
  s.field("Random_porp_S", fresh_.life.Random_porp);
  s.field("Random_porp_A_a_S", fresh_.life.Random_porp_A_a);
  s.field("isflyingBF", fresh_.life.isflying);
  s.field("HuoniaoStartTimeBF", fresh_.life.HuoniaoStartTime);

  METHODS(s, Init, CanStart_, Idle, Fly, Run, Jump, Ready, Out, Attack01, Attack02, Skill01, Skill02);
  // Idle answers to two names, this one and its own from the list above.
  s.method("StaticPlay", &Enemy::Idle);
  METHODS(s, FlyPlay, RunPlay, FloatPlay, FlyToHeroPlay, HuoNiaoPlay, Y_ToHero, ToHeroRotation);
  METHODS(s, Fire, Fire_ToRot, RunAttack, DropAttack, FireToHero, FireToHero2);
  METHODS(s, HitOnUi, Hit_Skill01OnUi, Die, EnemyHeroInit, EnemyHero_LokiPlay, Combi_Wenzifeitian, Combi_Qingwafeitian);
  describeSpecies(s);
}

}  // namespace lark
