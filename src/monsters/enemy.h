#pragma once

#include <array>

#include "core/unit.h"
#include "monsters/attack_type.h"
#include "monsters/enemy_life.h"
#include "platform/scene/object.h"

namespace lark {

struct Testing;

// A monster. There are no subclasses: `playtype` chooses how it moves, `attacktype` how it behaves (species.cpp) and
// `combi` its role in a pair. Each group of operations below names the file that holds it.
class Enemy : public Unit, public EnemyLife {
 public:
  // One shot of a volley. Its delay counts from the start of the volley.
  struct Shot {
    float delay = 0;
    ObjectRef bullet;
  };
  using Volley = std::array<Shot, 3>;

  static constexpr int kRivalLevels = 4;

  AttackType attacktype = AttackType::FIRE;
  COMBI combi = COMBI::NORMAL;

  // --- Coming and going

  ObjectRef Baba;       // Baba: dad. The carrier, which is placed, flown and removed in its stead.
  bool IsInBg = false;  // Part of a piece of scenery: it has no lifetime, and is destroyed instead of pooled.
  bool PositsonNoMove = false;
  float min = 0, max = 0;  // The heights at which it may be placed.
  float lifetime = 4;
  bool TagDead_isdead = true;  // A "dead" zone removes it.
  bool IsSupMonster = false;   // The stage waits for its death.
  bool InsDef = false;         // It carries a copy of `DefObj`.
  ObjectRef DefObj;

  // --- Moving

  float FloatplayNum = 0;  // Drawn once: from 5 up, a floater rises first.
  bool FloatPlay_IsRotate = true;
  float Init_Y = -1.5f;  // The swordfish's water line.

  // --- Attacking

  bool HaveAttack01 = true;
  float start_firetime = 0, start_firetime_2 = 0, start_firetime_3 = 0;  // From a decision to each muzzle's shot.
  bool ThisNoSp = false;                                                 // It never fires `bulletTemplate_SP`.
  Ref<Testing> testing;
  ObjectRef ReferenceObj;  // `FireToHero` also fires while this is on screen.
  ObjectRef OtherAttackBox;

  // --- Being hit

  ObjectRef HitDian;  // Dian: point. Where hits show.
  ObjectRef Rebound_Bullet_tavo01, Rebound_Bullet_tavo04, Rebound_Bullet_tavo_sk01;
  bool AtHeroIsDead = false;  // Touching the heroine kills it.

  // --- Dying

  ObjectRef DeadEffect, DeadEffectDian;
  float DeadToDelTime = 0;  // 0 is the usual delay.
  bool DeadIs_0_Time = false;
  int DeadSkillPoint = 1;       // The orb that it drops: 1 small, 2 large.
  ObjectRef porp, porp_Random;  // Pick-ups: one for certain, one by chance.
  bool IsPorp_Random = true;    // That chance comes once for each object, however many lives it has.

  // --- The rival

  bool EnemyHero = false;
  std::array<ObjectRef, 4> rivalMuzzles, rivalShots;  // Two attacks, then two skills.

  // --- enemy.cpp: a life, from placement to removal

  void describe(Schema& s) override;
  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onFrame(float dt) override;
  void onStep(float dt) override;

  // Makes it as it was when it was created.
  void Init();
  // Places it and starts its lifetime.
  void CanStart_();
  Object& carrier() const { return Baba ? *Baba : object(); }
  bool onScreen() const;

  // Each of these fires the animator's trigger of its name. Some also hold or free the body.
  void Idle();
  void Fly();
  void Run();
  void Jump() { pose("Jump"); }
  void Ready() { pose("Ready"); }
  void Out() { pose("Out"); }
  void Attack01();
  void Attack02();
  void Skill01();
  void Skill02();
  void pose(const char* trigger);

  // --- enemy_move.cpp: one step of each `playtype`

  void FlyPlay();
  void RunPlay();
  void FloatPlay();
  void FlyToHeroPlay();
  void HuoNiaoPlay();
  void Y_ToHero();
  void ToHeroRotation();
  // A unit vector, or zero when she is right here.
  Vec3 towardHeroine() const;

  // --- enemy_fire.cpp: one step of each general attack, and the shots that the species share

  void Fire();
  void Fire_ToRot();
  void RunAttack();
  void DropAttack();
  void FireToHero();
  void FireToHero2();
  // From `thefire`. It is `Attacking` until then.
  Sequence IE_FireToHero(float delay, ObjectRef bullet);
  // From `thefire`: the ordinary shot or, by chance, the special one.
  Sequence IE_FireToHero(float delay);
  // A shot from each of the three muzzles, turned as that is.
  Sequence IE_FireToRot3(Volley volley);
  // Counts one step on `timer`, and restarts it when a shot is due. The "WindUp" trigger comes shortly before.
  bool shotIsDue(float& timer, float rate);

  // --- enemy_hits.cpp

  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void onCollisionEnter(Collider& other) override;
  void HitOnUi();
  void Hit_Skill01OnUi();

  // --- enemy_death.cpp

  void Die();
  // Takes the object out of play: back to the pool or, if it is scenery's, for good.
  void remove(Object& leaving, float seconds = 0) const;

  // --- enemy_rival.cpp

  void EnemyHeroInit();
  void EnemyHero_LokiPlay();

  // --- combi.cpp

  void Combi_Wenzifeitian();
  void Combi_Qingwafeitian();
  // Whether touching that ends the fall of a pair's passenger.
  bool landsOn(const Object& other);

 private:
  // What it was created with.
  struct Fresh {
    EnemyLife life;
    Pose pose;
    float HP = 0, speed = 0, fireRate = 0, fireTimer = 0, fireTimer2 = 0;
    bool kinematic = true, boxIsTrigger = true;
  };

  void applyDifficulty();
  void setTouchable(bool touchable);
  void move();

  Fresh fresh_;
  ObjectRef defence_;
};

}  // namespace lark
