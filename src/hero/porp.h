#pragma once

#include "platform/scene/component.h"

namespace lark {

struct Testing;

// What a pick-up grants. PORP_MP and PORP_SCORE grant nothing.
// clang-format off
enum class SIDE_PORP {
  PORP_WEAPREN,  // Weapon score, the shop's money.
  PORP_HP,
  PORP_MP, PORP_SCORE,
  PORP_BULLET05, PORP_BULLET06, PORP_BULLET07, PORP_BULLET08, PORP_BULLET09,  // A prop weapon.
  PORP_A_a1, PORP_A_a2, PORP_A_a3, PORP_A_a4,  // An attribute for the main weapon.
  PROP_Bullet_A_a,                             // Experience for it.
  PORP_InitHP, PORP_InitSP,                    // A higher maximum.
  PORP_Skill01, PORP_Skill02, PORP_Skill03, PORP_Skill04,
  PORP_Zhuaji,  // Zhuaji: claw strike. A level of melee.
};
// clang-format on

// Only PORPRUN moves by itself.
enum class SIDE_PORPRUN { PORPIDLE, PORPRUN, PORPMOVE };

// A pick-up. It only moves and goes away: the heroine helps herself to what it grants.
struct Porp : Component {
  SIDE_PORP side_porp = SIDE_PORP::PORP_WEAPREN;
  int Score = 1;  // How much weapon score, HP or ammunition.
  SIDE_PORPRUN side_porprun = SIDE_PORPRUN::PORPIDLE;
  float porprun_speed = 0;
  Ref<Testing> test;       // Once she is within this probe, it flies to her.
  bool OutCamDel = false;  // It goes once it has left the screen.
  ObjectRef DeadEffect;
  ObjectRef baba;  // Baba: father. A carrier that goes in its place.

  void describe(Schema& s) override;
  void onEnable() override { seen_ = false; }
  void onFrame(float dt) override;
  void onStep(float dt) override;
  void onTriggerEnter(Collider& other) override;

 private:
  Object& whole() const;

  bool seen_ = false;  // On screen since it was enabled.
};

}  // namespace lark
