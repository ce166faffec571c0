#pragma once

#include "core/unit.h"
#include "monsters/attack_type.h"
#include "platform/math/vectors.h"

namespace lark {

struct Testing;

// A hazard of the scenery. It moves by its kind and may be shot down; the heroine judges what it costs her.
class Trap : public Unit {
 public:
  AttackType attacktype = AttackType::FIRE;
  float Power = 0;            // What touching a Trap_Normal or a Trap_Caogun costs her.
  bool NoBullet = false;      // Shots pass through it.
  bool WUDI = false;          // Wudi: invincible.
  bool CannotDimian = false;  // Dimian: ground. A falling monster does not land on it.
  Ref<Testing> testing;
  ObjectRef ATKcollder;  // A hit box of its own, which goes off when it dies.

  ObjectRef DeadEffect;
  int FenLie = 0;  // Fenlie: to split. It leaves this many of `FenLieObject`, up to four.
  ObjectRef FenLieObject;

  bool death = false, isflying = false;
  float initHp = 0;
  bool CanJump = true;

  float FloatplayNum = 0;  // Chooses its glide.
  bool FloatPlay_IsRotate = false;

  // Gunshi: rolling stone, the one kind that is reused.
  float GunshiplayNum = 0;  // Its speed in this life.
  bool Gunshi_IsRotate = false;
  bool GunshiOnEnable = false;  // It has died before.

  void describe(Schema& s) override;
  void onEnable() override;
  void onStart() override;
  void onFrame(float dt) override;
  void onTriggerEnter(Collider& other) override;
  void onCollisionEnter(Collider& other) override;

  void Init();
  void Fly();
  void Idle();
  void Run();
  void Attack01();
  void Attack02();
  void Die();

 private:
  void FlyPlay();
  void MaozhuaAttack();
  void Trap_Guandao01_Play();
  void Trap_Guandao01_Play_2();
  void Trap_CaogunPlay();
  void FloatPlay();
  void GunshiPlay();

  void drawRollingSpeed();
  void setTouchable(bool touchable);
  void remove();

  Vec3 startPosition_{0};
};

}  // namespace lark
