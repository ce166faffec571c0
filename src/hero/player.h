#pragma once

#include <array>
#include <functional>

#include "core/unit.h"
#include "hero/upgrades.h"
#include "platform/math/vectors.h"

namespace lark {

// The heroine.
class Player : public Unit {
 public:
  // What one of the three main weapons has gained from pick-ups.
  struct MainWeapon {
    int attribute = 0;  // Its variant, from 1 to 4; 0 is plain.
    int experience = 0;
  };

  static inline Ref<Player> _Player;

  int Life = 2;  // Counts the one that she is living.
  bool death = false;
  bool IsMove = true;
  Vec3 initPos{0};
  float invincibleTime = 3;
  float timer_WUDI = 0;  // Wudi: invincible. Nothing hurts her while this is below `invincibleTime`.
  ObjectRef ef_Hero_Wudi;
  ObjectRef figure;  // What is seen of her: hidden until the title has been left.
  std::function<void(int)> OnScore;

  Upgrades levels;
  std::array<MainWeapon, 3> mainWeapons;
  std::array<ObjectRef, 5> meleeShots, superMeleeShots;
  bool IsFireing = false;
  bool Bullet01LVSpeed = false, Bullet02LVSpeed = false, Bullet04LVSpeed = false, B01_LV_textRead_Start = false;

  int SkillPoint = 0;
  ObjectRef pet01, pet02;
  bool Pet01_On = false, Pet02_On = false;
  float PetLifeTime = 0;

  // Readies her for a stage or a new life.
  void Init();
  void Robirth();
  void hplv_inithp();
  void protectFor(float seconds) { timer_WUDI = invincibleTime - seconds; }
  void showFigure();

  void FlyPlay();
  void Fly();
  void Run();
  void Jump_up();

  // A fault for any other kind than 1, 2 and 4.
  MainWeapon& mainWeapon(Weapon weapon);
  void IsBullet001() {}
  void Fire2_off();
  // Has her next frame apply the weapons' levels to their fire rates and to the HUD.
  void requestWeaponRefresh();

  int skillPointCap() const { return 10 + 5 * levels[Upgrade::Sp]; }
  void dismissPets();

  void describe(Schema& s) override;
  void onLoad() override { _Player = this; }
  void onStart() override;
  void onFrame(float dt) override;
};

inline Player& heroine() { return *Player::_Player; }

}  // namespace lark
