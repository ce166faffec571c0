#pragma once

#include <array>
#include <string>

namespace lark {

// Stage ids. The story counts from 1, three stages to a chapter.
inline constexpr int kStoryStages = 24;
inline constexpr int kRivalStage = 101;
inline constexpr int kRunStage = 1001;

// The z of all play. Scenery lies deeper.
inline constexpr float kPlayDepth = -7;

// The first ending comes after this stage, which is also the last on the level select's first tab.
inline constexpr int kFirstEndingStage = 15;

constexpr bool isStoryStage(int id) { return id >= 1 && id <= kStoryStages; }
constexpr bool isStage(int id) { return isStoryStage(id) || id == kRivalStage || id == kRunStage; }

// The level select's page that shows a story stage, counted from 1 on each tab.
constexpr int pageOfStage(int id) {
  constexpr int kStagesOnAPage = 6;
  return ((id > kFirstEndingStage ? id - kFirstEndingStage : id) - 1) / kStagesOnAPage + 1;
}

// ("Lv", 6) gives "Lv2_3": chapter 2, stage 3.
inline std::string stageName(const std::string& prefix, int id) {
  return prefix + std::to_string((id - 1) / 3 + 1) + '_' + std::to_string((id - 1) % 3 + 1);
}

// One T for each story stage, indexed by stage id.
template <class T>
class PerStage {
 public:
  T& operator[](int id) { return items_.at(id - 1); }
  const T& operator[](int id) const { return items_.at(id - 1); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }

 private:
  std::array<T, kStoryStages> items_{};
};

}  // namespace lark
