#pragma once

#include <string>

#include "platform/scene/schema.h"

namespace lark {

// Seconds that run out, and the value that they start from in each battle.
struct Countdown {
  float left = 0;
  float backup = 0;

  void keep() { backup = left; }
  void restore() { left = backup; }

  void describeIn(Schema& s, const std::string& name, const char* backupSuffix) {
    s.field(name, left);
    s.field(name + backupSuffix, backup);
  }
};

}  // namespace lark
