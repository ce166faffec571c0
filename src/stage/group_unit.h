#pragma once

#include "platform/script.h"

namespace lark {

// Plays each stage's script of formations.
class GroupUnit : public Component {
 public:
  int GroupID = 0;  // The stage id.
  bool GroupStart = false;
  bool TeachStart = false;  // The tutorial's third tip is up.

  void BirthPoint_Group_start() {}
  void Stop() {}
  void DeletAllTest() { object().destroyChildren(); }
  void DeletPool() {}

  void describe(Schema& s) override {
    FIELDS(s, GroupID, GroupStart, TeachStart);
    METHODS(s, BirthPoint_Group_start, Stop, DeletAllTest, DeletPool);
  }
};

}  // namespace lark
