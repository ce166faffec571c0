#pragma once

#include <array>

#include "platform/math/vectors.h"

namespace lark {

class Schema;

// How a monster moves.
enum class PlayType {
  NORMAL,  // It leaves that to its species or its parent.
  FlyPlay,
  RunPlay,
  NomovePlay,
  FloatPlay,
  FlyToHeroPlay,
  HuoniaoPlay,  // Fire bird.
  Y_ToHero,
};

// The roles in a pair: the mosquito (wenzi) that carries, the frog (qingwa) that is carried, and their holder.
enum class COMBI { NORMAL, Combi_wenzifeitian, Combi_qingwafeitian, Combi_WenziAndQingwa };

// Whatever may change while a monster lives. A reused monster gets its template's values back in one assignment, so
// working state belongs here and nowhere else.
struct EnemyLife {
  PlayType playtype = PlayType::NORMAL;
  bool death = false;
  bool CanStart = true;  // It has yet to be placed.
  float initY = 0;
  std::array<bool, 4> supMonsterDead{};  // The gates of the stage that a super monster's death opens.

  // --- Chances out of ten, which the difficulty scales

  float BulletSP = 2;         // The special shot.
  float DeadSP_Random = 10;   // The orb.
  float Random_porp = 5;      // `porp_Random`.
  float Random_porp_A_a = 2;  // The weapon attribute's pick-up; 0 is never.

  // --- Moving

  bool isflying = false;
  bool isfloating = true, isfloating2 = false;  // The phase of a floater's bobbing.
  float HuoniaoStartTime = 0;                   // Until a fire bird sets off.
  bool HaveHeroPosition = false;                // Has the next frame aim `ToHeroRot` at the heroine.
  Vec3 ToHeroRot{0};

  // --- Attacking and being hit

  bool Attacking = false;
  bool DropAttackstart = true;
  bool IsRebound = false;  // It sends her shots back.
  bool skill01_CanHit = true, skill02_CanHit = true, skill03_CanHit = true;
  float StayTime = 0;  // In touch with a lingering shot.

  // --- The species. Several of them borrow a flag that is named for another.

  bool CanJump = false;
  bool yabaobaojump = true;
  bool TunshuCanJump = true;
  bool luoshiStart = true;
  bool meiqiInit = true;
  bool ciweicanfire = true, pitifire = true, dajinyufire = true;
  bool fantan = true;  // Fantan: rebound. The hedgehog has yet to curl up.
  int bugounum = 0;    // The rag dog's bounces.
  float ttjy = 0;      // Since the goldfish's last leap.
  bool yanshuMove = true;
  std::array<bool, 5> yanshuModes{};
  Vec3 RandomMoveYanshu{-1, 0, -7};  // Where the mole is heading.

  // --- The rival

  int EnemyHeroLV = 1;
  bool EnemyHero_EHLevel = false;  // This is his own stage, not a visit.
  std::array<float, 4> rivalRates{}, rivalTimers{};

  void describeLife(Schema& s);
};

}  // namespace lark
