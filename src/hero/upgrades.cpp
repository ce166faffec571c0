/*
 * Holds the levels of the heroine's upgrades and works out what the next one costs. A value of
 * `Upgrade` is used directly as the index into the table, the levels and the prices, so the three
 * must keep the same order. The constructor copies the table's prices, describeIn offers those
 * copies as fields, and nextPrice reads them, so a price changed through its field takes effect.
 */
#include "hero/upgrades.h"

#include "core/save_data.h"
#include "platform/script.h"

namespace lark {
namespace {

struct UpgradeRow {
  const char* levelName;
  SaveKey key;
  int topLevel;
  // Only the first `topLevel` entries are used; a row with three levels leaves the fourth at zero.
  std::array<int, 4> prices;
  // A price is named for the two levels that it lies between, or for the upper one alone, counted from 1.
  const char* priceName;
};

// In the order of `Upgrade`.
constexpr UpgradeRow kUpgrades[kUpgradeCount] = {
    {"HpLevel", SaveKey::HpLevel, 4, {10, 10, 10, 10}, "HpLevel###_to###"},
    {"SkillPointMaxLevel", SaveKey::SpLevel, 4, {10, 10, 10, 10}, "SpLevel###_to###"},
    {"BulletLevel01", SaveKey::BulletLevel01, 3, {1, 2, 3}, "bullet001_tolv#"},
    {"BulletLevel02", SaveKey::BulletLevel02, 3, {2, 3, 4}, "bullet002_tolv#"},
    {"BulletLevel03", SaveKey::BulletLevel03, 3, {5, 8, 12}, "bullet003_tolv#"},
    {"BulletLevel04", SaveKey::BulletLevel04, 3, {2, 4, 5}, "bullet004_tolv#"},
    {"Skill01Lv_Num", SaveKey::Skill01_level, 4, {3, 4, 5, 6}, "Skill01_##to##"},
    {"Skill02Lv_Num", SaveKey::Skill02_level, 4, {3, 4, 5, 6}, "Skill02_##to##"},
    {"Skill03Lv_Num", SaveKey::Skill03_level, 4, {3, 4, 5, 6}, "Skill03_##to##"},
    {"Skill04Lv_Num", SaveKey::Skill04_level, 4, {3, 4, 5, 6}, "Skill04_##to##"},
    {"Skill01timeLv_Num", SaveKey::Skill01time_level, 4, {3, 4, 5, 6}, "Skill01time_##to##"},
    {"Skill02timeLv_Num", SaveKey::Skill02time_level, 4, {3, 4, 5, 6}, "Skill02time_##to##"},
};

const UpgradeRow& rowOf(Upgrade upgrade) { return kUpgrades[static_cast<int>(upgrade)]; }

// Fills in the lower level first; if a `#` is left, the name has room for both. Level 0 gives 0
// and 1 to a name with two numbers, but turns "bullet001_tolv#" into "bullet001_tolv2".
std::string priceName(const UpgradeRow& row, int level) {
  const std::string fromLevel = numbered(row.priceName, level);
  const bool namesBoth = fromLevel.find('#') != std::string::npos;
  return namesBoth ? numbered(fromLevel, level + 1) : numbered(row.priceName, level + 2);
}

// Weapons and skills both count from 1 to 4, and their upgrades stand in the same order.
Upgrade nthFrom(Upgrade first, int number) {
  // Stops None, which is 0, and the prop weapons from 5 up, which would otherwise land on some
  // other upgrade.
  if (number < 1 || number > 4) fault("this weapon or skill has no level");
  return static_cast<Upgrade>(static_cast<int>(first) + number - 1);
}

}  // namespace

int slotOf(Weapon weapon) {
  if (isPropWeapon(weapon)) return static_cast<int>(weapon) - static_cast<int>(Weapon::Bullet05);
  if (!isMainWeapon(weapon)) fault("neither a main nor a prop weapon");
  // Melee sits between Bullet02 and Bullet04 in the enum but has no slot, so Bullet04 moves down
  // to 2, after 0 and 1.
  return weapon == Weapon::Bullet04 ? 2 : static_cast<int>(weapon) - 1;
}

int topLevelOf(Upgrade upgrade) { return rowOf(upgrade).topLevel; }

Upgrade upgradeOf(Weapon weapon) { return nthFrom(Upgrade::Bullet01, static_cast<int>(weapon)); }
Upgrade upgradeOf(Skill skill) { return nthFrom(Upgrade::Skill01, static_cast<int>(skill)); }

Upgrades::Upgrades() {
  for (int i = 0; i < kUpgradeCount; ++i) prices_[i] = kUpgrades[i].prices;
}

std::optional<int> Upgrades::nextPrice(Upgrade upgrade) const {
  const int level = (*this)[upgrade];
  // The current level is the index of the price for leaving it: Bullet01 at level 1 costs 2. This
  // check also keeps that index within the row.
  if (level < 0 || level >= topLevelOf(upgrade)) return {};
  return prices_[static_cast<int>(upgrade)][level];
}

bool Upgrades::canAfford(Upgrade upgrade, int score) const {
  const std::optional<int> price = nextPrice(upgrade);
  // The price is tested before it is read, since there is none at the top level.
  return price && score >= *price;
}

void Upgrades::load() {
  for (int i = 0; i < kUpgradeCount; ++i) load(static_cast<Upgrade>(i));
}

void Upgrades::load(Upgrade upgrade) {
  (*this)[upgrade] = SaveData::getAmount(rowOf(upgrade).key, topLevelOf(upgrade));
}

void Upgrades::store(Upgrade upgrade) const { SaveData::set(rowOf(upgrade).key, (*this)[upgrade]); }

void Upgrades::describeIn(Schema& s) {
  for (int i = 0; i < kUpgradeCount; ++i) {
    const UpgradeRow& row = kUpgrades[i];
    s.field(row.levelName, levels_[i]);
    for (int level = 0; level < row.topLevel; ++level) {
      s.field(priceName(row, level), prices_[i][level]);
    }
  }
}

}  // namespace lark
