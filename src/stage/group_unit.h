#pragma once

#include <array>

#include "platform/script.h"

namespace lark {

// Named for the chapter that they belong to.
// clang-format off
enum class Formation {
  group1_01, group1_02, group1_03, group1_04, group1_05,
  group2_01, group2_02, group2_03, group2_04, group2_05,
  group3_01, group3_02, group3_03, group3_04, group3_05,
  group4_01, group4_02, group4_05,
  group5_01, group5_02,
};
// clang-format on

struct GroupScript;

// Plays each stage's script of formations, once a battle and whatever holds the stage.
class GroupUnit : public Component {
 public:
  int GroupID = 0;  // The stage id, until its script starts.
  bool GroupStart = false;
  bool TeachStart = false;  // The tutorial's third tip is up.
  bool startPool = true;    // The stage has yet to warm the pool.

  // The template.
  ObjectRef operator[](Formation formation) const { return formations_[static_cast<int>(formation)]; }
  void spawnFormation(Formation formation, float lift = 0);

  void BirthPoint_Group_start();
  void Stop() { routine_.cancel(); }
  void DeletAllTest() { object().destroyChildren(); }
  void DeletPool();

  void describe(Schema& s) override;

 private:
  Sequence run(int stage);
  Sequence play(const GroupScript* script);
  Sequence playFirstStage();

  std::array<ObjectRef, static_cast<int>(Formation::group5_02) + 1> formations_;
  std::array<ObjectRef, 10> warmFormations_;
  SequenceHandle routine_;
};

}  // namespace lark
