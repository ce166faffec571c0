#pragma once

#include <array>

#include "platform/scene/component.h"

namespace lark {

// Gives each background of the single-level run its boss, and moves the run on when that falls.
class BossUnit_One : public Component {
 public:
  static constexpr int kBosses = 18;

  ObjectRef BossSave;      // The latest.
  float BossInitTime = 0;  // Seconds since the last one fell. The choice of a door counts too.

  BossUnit_One() { due_.fill(true); }

  void Init();
  // One frame of the chain.
  void StartBOSSONE();
  Sequence OpenOneLv();
  // Closes the doors, and calls off any that are about to open.
  void withdrawDoors();

  void describe(Schema& s) override;

 private:
  void runStep(int number);
  void bringOn(int number);
  void moveOnFrom(int number);

  std::array<bool, kBosses> due_;  // Those still to come in this run.
  int warmedFor_ = 0;              // The background whose boss has its pictures ready.
  SequenceHandle openingDoors_;
};

}  // namespace lark
