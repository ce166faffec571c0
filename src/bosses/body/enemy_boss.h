#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "bosses/boss_kinds.h"
#include "core/unit.h"

namespace lark {

class Element;
class Enemy_boss;

// What a brain can ask of a body.
// clang-format off
enum class BossAction {
  Idle, Fly, Fly_Idle, Run, Hit, Dizzy, Open,
  Attack01, Attack02, Attack03, Attack04,
  Skill01, Skill02, Skill03, Skill04, SuperSkill01,
};
// clang-format on

// How one kind of boss carries out each action. `Attack01`, `Skill01` and `Skill02` fire the trigger of their name
// by themselves; the others fire only what their entry says.
struct BodyScript {
  using Step = void (*)(Enemy_boss&);

  Step Open = nullptr, Fly = nullptr;
  Step Attack01 = nullptr, Attack02 = nullptr, Attack03 = nullptr, Attack04 = nullptr;
  Step Skill01 = nullptr, Skill02 = nullptr, Skill03 = nullptr, Skill04 = nullptr, SuperSkill01 = nullptr;

  // Its quirks. `eachFrame` runs while it lives and flies.
  Step atStart = nullptr, eachFrame = nullptr, atDeath = nullptr;
  bool startsGrounded = false;
};

// The body of a boss: its HP, the hits that it takes, its attacks and its death. The brain, `Boss`, says when it acts.
class Enemy_boss : public Unit {
 public:
  ENEMY_TYPE enemyTemp = ENEMY_TYPE::NORMAL_ENEMY;
  bool death = false, isflying = false;
  float min = 0, max = 0, initY = 0;  // Its height on the root is drawn between the two.
  bool IsToHero = false;              // It keeps facing the heroine.
  Ref<Animator> OtherObj;             // A second animator, which the common triggers also reach if `HaveOtherObj`.
  bool HaveOtherObj = false;

  // --- Its attacks. What each field is for is up to the kind's timelines.

  ObjectRef ef_BossAttack01, ef_BossAttack01_2, ef_BossAttack02, ef_BossAttack02_2;
  ObjectRef ef_BossSkill01, ef_BossSkill01_2, ef_BossSkill01_3, ef_BossSkill02;
  std::array<ObjectRef, 5> rot;  // Five anchors or five more templates: `ROT_ef_BossSkill01` to `..._5`.
  ObjectRef My;
  std::vector<ObjectRef> LayerSet;  // What `LayerSET` brings forward or puts back.
  std::array<ObjectRef, 5> guards;  // The hedgehog king's.
  // The duck king's guard against the rain: its template, the copy that he holds, and the rain.
  ObjectRef UiEffect, UiEffect_go, UIEffect_BGEF;
  ObjectRef MingObj;  // Ming, once the tiger demon's head has let him out.
  // Ming's three lanterns, which come and go, are in `Rebound_Bullet_tavo04`, `..._sk01` and this.
  ObjectRef Rebound_Bullet_tavo_sk02;
  bool ming_parts = true;  // They are away.
  float ming_parts_time = 0;
  int mingSupSkiNum = 0;  // Which of his two super attacks is next.

  // --- Being hit

  ObjectRef HitDian;       // Dian: point. Where hits show.
  bool DefUp = false;      // Halves the damage.
  bool IsRebound = false;  // It sends her shots back.
  bool NoHit = false;      // A part has just turned away the shot that is about to touch it.
  ObjectRef Rebound_Bullet_tavo01, Rebound_Bullet_tavo02, Rebound_Bullet_tavo04, Rebound_Bullet_tavo_sk01;
  bool skill01_CanHit = true, skill02_CanHit = true;
  float StayTime = 0;  // In touch with a lingering shot.

  // --- How it fares

  ObjectRef WeakEf, AngerEf;
  ObjectRef XuruoEffect, XuruoEffectDian;  // Xuruo: frail. Shown from 30 % of its HP.
  bool XuruoEffectStart = true;
  // Requests, served in its next frame.
  bool IsWeak = false, IsAnger = false;
  bool bossHpBarOn = false, bossHpBarLoad = false, bossHpBarColorLoad = false;

  // --- Dying

  ObjectRef DeadEffect;
  ObjectRef DeadPorp_One, DeadPorp_One2;  // What it drops in the single-level run.
  bool HaveSp = false, HaveSp2 = false;   // It drops five, or ten, orbs.
  ObjectRef BABA;                         // Baba: dad. Destroyed in its stead.

  const BossKind& kind() const { return bossKind(enemyTemp); }
  float health() const { return HP / initHP; }

  // --- enemy_boss.cpp

  void describe(Schema& s) override;
  void onCreate() override;
  void onEnable() override;
  void onStart() override;
  void onFrame(float dt) override;
  void heal(float amount);
  void LayerSET(int order);

  // --- enemy_boss_actions.cpp, with the words in which actions are written. Each gives the body back, so that an
  // action reads as one line in the order of its steps: `b.pose("Attack02").soundAfter(0.1f, "se_fire08").run(...)`.

  void perform(BossAction action);
  Enemy_boss& pose(std::string_view trigger);
  Enemy_boss& poseBoth(std::string_view trigger);
  Enemy_boss& soundAfter(float seconds, std::string name);
  // The one sound at each of these moments.
  Enemy_boss& soundsAfter(std::initializer_list<float> moments, const std::string& name);
  Enemy_boss& run(Sequence (*timeline)(Enemy_boss&));
  // Spawns the shot at the muzzle after that long. Where it then flies is up to the shot.
  Sequence IE_FireToHero(float delay, ObjectRef shot, ObjectRef muzzle);
  Enemy_boss& fireAfter(float delay, ObjectRef shot, ObjectRef muzzle);

  // --- enemy_boss_hits.cpp

  void onTriggerEnter(Collider& other) override;
  void onTriggerStay(Collider& other) override;
  void HitOnUi();
  void Hit_Skill01OnUi();
  void Hit_DeadOnUi();

  // --- enemy_boss_death.cpp

  void Die();

 private:
  void IngameBossBarOn();
  void BossHpBarLoad();
  void requestBarRedraw() { bossHpBarLoad = bossHpBarColorLoad = true; }
  void rebound(const Element& shot);
  void showHit(const Element& shot);
  void takeDamage(float amount);
  Vec3 hitPoint() const;

  float fireRate_S = 0, HP_S = 0, initHP_S = 0;  // As its template has them.
};

// Opens the stage after this one and, if this one is being played, wins it.
void reportStageWon(int stage);

}  // namespace lark
