#pragma once

#include <string>
#include <type_traits>

#include "platform/system/enum_names.h"

namespace lark {

// Everything that is saved. The key in the store is "SAVE_" and the name, so a name can never change.
// clang-format off
enum class SaveDateProperty {
  LanguageNum, FirstStartNum, FirstTeachNum, MusicNum, LevelButtonAniIsOpenNum, LokiLVSave, LokiDeadLV,
  SteamAchi_FirstWin, SteamAchi_TigerCat, SteamAchi_Watchdog, SteamAchi_DuckKing, SteamAchi_Mama,
  AudioNum, score_Weapon, Bullet01Num, Bullet02Num, Skill01Num, Skill02Num,
  level_open_Num, Over_Easy, Over_Normal, Over_Hard,
  BulletLevel01, BulletLevel02, BulletLevel03, BulletLevel04, Bullet03Num, Bullet_Prop_Number,
  A_a_Bullet01, A_a_Bullet02, A_a_Bullet04, bullet001_tolvNum, bullet002_tolvNum, bullet004_tolvNum,
  HpLevel, SpLevel, Skill01_level, Skill01time_level, Skill02_level, Skill02time_level,
  Skill03_level, Skill03time_level, Skill04_level, Skill04time_level,
  SetKeyNum, MoveSpeed,
  Le01, Le02, Le03, Le04, Le05, Le06, Le07, Le08, Le09, Le10, Le11, Le12,
  Le13, Le14, Le15, Le16, Le17, Le18, Le19, Le20, Le21, Le22, Le23, Le24,
  DL,           // Difficulty.
  TouchGuding,  // Guding: fixed, of the touch stick.
};
// clang-format on

using SaveKey = SaveDateProperty;

namespace SaveDataDefine {

std::string GetPropertyName(SaveDateProperty property);

}  // namespace SaveDataDefine

// Values are read where they are needed, and whoever writes one calls `Save` in the same handler.
namespace SaveData {

// Writes the first-run defaults if the store is new, and flushes it.
void Load();
void Save();

bool has(SaveDateProperty property);
// A value that was never written reads as 0, or as `missing`.
int get(SaveDateProperty property, int missing = 0);
// The file may hold anything, so an amount is brought into the range from 0 to `most`.
int getAmount(SaveDateProperty property, int most, int missing = 0);
float getFloat(SaveDateProperty property, float missing = 0);
void set(SaveDateProperty property, int value);
void setFloat(SaveDateProperty property, float value);

// An enumeration is saved as its number. A number that names nothing reads as `missing`.
template <class Enum>
requires std::is_enum_v<Enum> Enum get(SaveDateProperty property, Enum missing = {}) {
  const auto value = static_cast<Enum>(get(property, static_cast<int>(missing)));
  return enumName(value).empty() ? missing : value;
}
template <class Enum>
requires std::is_enum_v<Enum>
void set(SaveDateProperty property, Enum value) { set(property, static_cast<int>(value)); }

}  // namespace SaveData
}  // namespace lark
