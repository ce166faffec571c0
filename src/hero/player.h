#pragma once

#include <array>
#include <functional>

#include "core/unit.h"
#include "hero/upgrades.h"
#include "platform/math/vectors.h"

namespace lark {

struct Porp;

// The heroine. Each group of operations below names the file that holds it.
class Player : public Unit {
 public:
  // What one of the three main weapons has gained from pick-ups.
  struct MainWeapon {
    int attribute = 0;  // Its variant, from 1 to 4; 0 is plain.
    int experience = 0;
  };

  // A shot's template, and the twin that is fired in its place during the super.
  struct Shot {
    ObjectRef plain, super;
  };

  struct MainShots {
    std::array<Shot, 5> byAttribute;
    std::array<ObjectRef, 3> bought;  // Fired after buying level 1, 2 or 3, until the next selection.
  };

  // Where she may fly in one framing. Its x bounds are multiplied by the screen's aspect.
  struct Zone {
    float xmin, xmax, ymin, ymax;
  };

  // A skill's template for each of its levels.
  using ByLevel = std::array<ObjectRef, 5>;

  static inline Ref<Player> _Player;

  // --- Flight

  bool IsMove = true;  // The player is in control.
  Vec3 initPos{0};
  float speedBF = 0;  // The scene's speed, before any battle put the player's setting in its place.
  std::array<Zone, 4> zones{
      {{-1.5f, 1.5f, -1.6f, 1.4f}, {-2.8f, 2.8f, -1.9f, 2.8f}, {-2, 2, -1.8f, 2}, {-2, 2, -1.8f, 2}}};
  std::array<bool, 8> InFeng{};  // Feng: wind. One for each way that a wind zone can blow.
  ObjectRef figure;              // What is seen of her: hidden until the title has been left.
  Ref<Animator> wings;           // Beats them and leans her, whatever pose `ani` is in.
  ObjectRef ef_shuihua;          // Shuihua: the splash under a waterfall.

  // --- Life

  int Life = 2;  // Counts the one that she is living.
  bool death = false;
  float invincibleTime = 3;
  float timer_WUDI = 0;  // Wudi: invincible. Nothing hurts her while this is below `invincibleTime`.
  ObjectRef ef_Hero_Wudi;
  std::function<void(int)> OnScore;

  // --- Weapons

  Upgrades levels;
  std::array<MainWeapon, 3> mainWeapons;
  std::array<MainShots, 3> mainShots;
  std::array<ObjectRef, 5> meleeShots, superMeleeShots;  // One for each swing.
  std::array<Shot, 5> propShots;
  Weapon selected = Weapon::None;  // The main or melee weapon that was selected last.
  int A_a = 0;                     // The attribute of a main weapon that is fired from the second slot.
  bool IsFireing = false;

  // Requests. Her next frame serves and clears them.
  bool Bullet01LVSpeed = false, Bullet02LVSpeed = false, Bullet04LVSpeed = false;
  bool B01_LV_textRead_Start = false, Bullet01_BarStart = false;

  // --- Skill points and the super

  int SkillPoint = 0;
  bool IsSupre = false;                               // The super is running.
  bool StartSupreTime = true, canSupEf_SpBar = true;  // Its slow motion and its glow on the HUD are yet to come.
  float SkillpointTime = 0, SkillpointEndTime = 0;    // Toward the next point gained by waiting, and the next drained.
  ObjectRef ef_supre, ef_supre_ready;                 // Her aura during the super, and while it can be started.
  ObjectRef ef_Hero_Ready2, ef_SupStart, ef_SupOver;

  // --- Skills and pets

  std::array<int, 4> skillCosts{4, 5, 4, 8};
  bool IsSupreSkill = false;  // The cast under way was made during the super.
  ObjectRef ef_Hero_Ready, ef_Hero_Skill01;
  ByLevel skill01Shots, skill02Effects, skill02Shots, skill03Shots;
  ObjectRef Bullet_Skill01_sup, Bullet_Skill02_sup, Bullet_Skill03_sup;
  ObjectRef sk02_button;  // The shot that the last cast of skill 2 repeats.
  ObjectRef pet01, pet02;
  bool Pet01_On = false, Pet02_On = false;
  float PetLifeTime = 0;

  // --- player.cpp: start-up, the frame and her poses

  void onLoad() override;
  void onStart() override;
  void onFrame(float dt) override;

  // Readies her for a stage or a new life.
  void Init();
  void hplv_inithp();
  void showFigure();
  // These two also end any slow motion.
  void Idle();
  void Open();
  void Fly() { pose("Fly"); }
  void pose(const char* trigger);

  // --- player_move.cpp

  // One frame of flying or of running. Each also puts her in that mode.
  void FlyPlay();
  void RunPlay();
  // One step of steering: by keys or controller, or by the touch stick.
  void FlyPlayMove();
  void FlyPlayMoveTouch();
  void onStep(float dt) override;
  // The end of a pause sets `IsMove` even while she is dead.
  bool isInControl() const { return IsMove && !death; }

  void Run() { land("Run"); }
  void Jump_up();
  void Jump_down();
  // Youjian: the right mouse button. A jump from the ground, or a roll in the air.
  void YouJian();

  // --- player_actions.cpp

  void readActions();

  // --- player_contacts.cpp

  void onTriggerEnter(Collider& collider) override;
  void onTriggerStay(Collider& collider) override;
  void onTriggerExit(Collider& collider) override;
  void onCollisionEnter(Collider& collider) override;

  // --- player_damage.cpp

  bool IsInvincible() const { return timer_WUDI < invincibleTime; }
  void protectFor(float seconds) { timer_WUDI = invincibleTime - seconds; }
  void Hit();
  // The labels that float over her.
  void HitOnUi();
  void Hit_DeadOnUi();
  // She blinks.
  Sequence White();
  void Die();
  void Robirth();

  // --- player_weapons.cpp

  // A fault for any other kind than 1, 2 and 4.
  MainWeapon& mainWeapon(Weapon weapon);
  // Chooses the template of the next shot: of the main slot's weapon, or of a weapon fired from another slot.
  void IsBullet();
  void select(Weapon weapon);
  void IsBullet001() { select(Weapon::Bullet01); }
  // Plays the firing pose of a main weapon.
  void attackPose(Weapon weapon);
  // Plays one of the five melee swings at random, and makes its template `bulletTemplate2`.
  void chooseSwing();
  void Fire();
  void Fire2_0n() { IsFireing = true; }
  void Fire2_off();
  void Buller01NumSwitch();
  void SuperFireSound();
  void Init_bullet();

  // --- player_levels.cpp: what a weapon's level costs, does and shows

  void buyLevel(Weapon weapon);
  void applyFireRates(Weapon weapon);
  // Has her next frame apply the levels to the fire rates and to the HUD: of one main weapon, or of all three.
  void requestWeaponRefresh(Weapon weapon);
  void requestWeaponRefresh();
  void Bullet01_LV_textRead();
  void Bullet01_Bar();

  // --- player_super.cpp

  int skillPointCap() const { return 10 + 5 * levels[Upgrade::Sp]; }
  // Has the HUD redraw all that shows her skill points.
  void Ingame_SkillPointTextOn_start();
  void Super();
  void Ef_tavo_SupStart();
  // Once a frame of a battle: drains a running super, and clears up after one that has ended.
  void keepUpSuper();

  // --- player_skills.cpp

  int skillCost(Skill skill) const { return skillCosts.at(static_cast<int>(skill) - 1); }
  // The HUD has already charged for it.
  void castSkill(Skill skill);
  // Those that are out take their leave, as at her death.
  void sendPetsAway();
  // At once, for a new battle.
  void dismissPets();

  // --- player_pickups.cpp

  void collect(const Porp& item);

  // --- player_schema.cpp

  void describe(Schema& s) override;

 protected:
  bool isAirborne() const { return IsJump_up || isJump_down; }
  // False if she is not running.
  bool jumpFromRun();
  void roll(const char* trigger);

 private:
  void land(const char* trigger);

  // A hit is a loss of HP with a shake, a label and her pose.
  void takeHit(float amount, int shake);
  void loseHp(float amount);

  void selectMain(Weapon weapon, int attribute);
  void markSelected(Weapon weapon);
  void loadFirstShots();
  bool& rateRequest(Weapon weapon);
  void serveWeaponRequests();
  MainShots& shotsOf(Weapon weapon);
  void describeMoves(Schema& s);
  void describeWeapons(Schema& s);
  void describeSuper(Schema& s);
  void describeSkills(Schema& s);
};

inline Player& heroine() { return *Player::_Player; }

// The HUD marks the weapon in use, and flashes one bought, on four widgets: the three main weapons, then melee.
int hudMarkOf(Weapon weapon);

}  // namespace lark
