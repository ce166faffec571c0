#pragma once

#include "monsters/enemy.h"

namespace lark {

// On the root of a super monster's template: leads to its monster.
struct SupMonster : Component {
  Ref<Enemy> obj;

  void describe(Schema& s) override { FIELDS(s, obj); }
};

}  // namespace lark
