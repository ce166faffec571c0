#pragma once

#include "core/kinds.h"
#include "core/stages.h"
#include "platform/scene/component.h"

namespace lark {

// The difficulties on which a stage has been won, as it is saved: a digit each for Easy, Normal and Hard, which is 2
// for won and 1 for not yet.
using LevelClearCode = int;

inline constexpr LevelClearCode kNeverWon = 111;

// False for a code that is not valid.
bool isWonOn(LevelClearCode code, Difficulty difficulty);

// The level registry: which stage is chosen, and how each has been won.
class LevelMorvane : public Component {
 public:
  static inline Ref<LevelMorvane> _LevelMorvane;

  int levelID = 0;  // A choice that is still to be taken, or 0.
  int UnitNum = 0;  // The stage chosen, being played or last played.
  PerStage<LevelClearCode> clearCodes;

  void choose(int stage);
  // Takes the pending choice.
  void startgame();

  void FirstIngame();
  void SaveLes();
  void loadLes();
  // The code after a win on the current difficulty. It stores nothing.
  LevelClearCode WinSaveLes(LevelClearCode code) const;

  void describe(Schema& s) override;
  void onLoad() override { _LevelMorvane = this; }
  void onFrame(float /*dt*/) override { startgame(); }
};

inline LevelMorvane& levels() { return *LevelMorvane::_LevelMorvane; }
inline int currentStage() { return levels().UnitNum; }

}  // namespace lark
