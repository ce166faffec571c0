#pragma once

#include "platform/scene/schema.h"

namespace lark {

enum class FengType { Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

// Feng: wind. A zone that blows the heroine one way.
struct Trap_Feng : Component {
  FengType type = FengType::Up;

  void describe(Schema& s) override { FIELDS(s, type); }
};

}  // namespace lark
