#pragma once

#include <array>
#include <optional>

namespace lark {

class Schema;

// The numbers of these two are saved. Kinds 5 to 9 are prop weapons, which use up ammunition.
enum class Weapon { None, Bullet01, Bullet02, Melee, Bullet04, Bullet05, Bullet06, Bullet07, Bullet08, Bullet09 };
enum class Skill { None, Skill01, Skill02, Skill03, Skill04 };

inline constexpr Skill kSkills[] = {Skill::Skill01, Skill::Skill02, Skill::Skill03, Skill::Skill04};

// The place of a kind in a table that has a row for each.
constexpr int rowOf(Weapon weapon) { return static_cast<int>(weapon) - 1; }
constexpr int rowOf(Skill skill) { return static_cast<int>(skill) - 1; }

// Everything of hers that has a level.
// clang-format off
enum class Upgrade {
  Hp, Sp,
  Bullet01, Bullet02, Melee, Bullet04,
  Skill01, Skill02, Skill03, Skill04,  // Their power.
  Skill01time, Skill02time,            // Their cooldown.
};
// clang-format on

inline constexpr int kUpgradeCount = 12;

// In the order in which the shop lists them.
inline constexpr Weapon kUpgradableWeapons[] = {Weapon::Bullet01, Weapon::Bullet02, Weapon::Bullet04, Weapon::Melee};

inline constexpr Weapon kMainWeapons[] = {Weapon::Bullet01, Weapon::Bullet02, Weapon::Bullet04};
inline constexpr Weapon kPropWeapons[] = {Weapon::Bullet05, Weapon::Bullet06, Weapon::Bullet07, Weapon::Bullet08,
                                          Weapon::Bullet09};

constexpr bool isMainWeapon(Weapon weapon) {
  return weapon == Weapon::Bullet01 || weapon == Weapon::Bullet02 || weapon == Weapon::Bullet04;
}
constexpr bool isPropWeapon(Weapon weapon) { return weapon >= Weapon::Bullet05 && weapon <= Weapon::Bullet09; }

// A weapon's place among the main weapons, or among the prop weapons. A fault for any other.
int slotOf(Weapon weapon);

int topLevelOf(Upgrade upgrade);

// A fault for a prop weapon or an empty slot.
Upgrade upgradeOf(Weapon weapon);
Upgrade upgradeOf(Skill skill);

// The heroine's levels, and what the next of each costs.
class Upgrades {
 public:
  Upgrades();

  int& operator[](Upgrade upgrade) { return levels_[static_cast<int>(upgrade)]; }
  int operator[](Upgrade upgrade) const { return levels_[static_cast<int>(upgrade)]; }

  // Empty at the top level. For a main weapon it is also the experience that the next level takes.
  std::optional<int> nextPrice(Upgrade upgrade) const;
  bool canAfford(Upgrade upgrade, int score) const;

  void load();
  void load(Upgrade upgrade);
  // The caller flushes.
  void store(Upgrade upgrade) const;

  // Lists each level and price as a field of the owner.
  void describeIn(Schema& s);

 private:
  std::array<int, kUpgradeCount> levels_{};
  std::array<std::array<int, 4>, kUpgradeCount> prices_{};
};

}  // namespace lark
