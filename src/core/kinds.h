#pragma once

namespace lark {

// The edition of the game.
enum class GameType { PC_China, PC, Android_China, Android, Ios_China, Ios, NS, Test };

constexpr bool isChinaEdition(GameType type) {
  return type == GameType::PC_China || type == GameType::Android_China || type == GameType::Ios_China;
}
constexpr bool isTouchEdition(GameType type) { return type >= GameType::Android_China && type <= GameType::Ios; }

enum class GameMode { Story, Run };

// The numbers of these two are saved.
enum class Difficulty { Unchosen, Easy, Normal, Hard };
enum class UILanguage { Unchosen, en_US, zh_CN, zh_TW, ru_RU, ja_JP, de_DE, pt_PT };

inline constexpr int kDifficultyCount = 3;
inline constexpr int kLanguageCount = 7;

constexpr bool isChosen(Difficulty level) { return level >= Difficulty::Easy && level <= Difficulty::Hard; }
constexpr bool isChosen(UILanguage code) { return code >= UILanguage::en_US && code <= UILanguage::pt_PT; }

// The place of a chosen value in a table that has a row for each.
constexpr int rowOf(Difficulty level) { return static_cast<int>(level) - 1; }
constexpr int rowOf(UILanguage code) { return static_cast<int>(code) - 1; }

}  // namespace lark
