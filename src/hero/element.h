#pragma once

#include "platform/scene/schema.h"

namespace lark {

// One of the heroine's shots.
struct Element : Component {
  float fireRate = 0;  // Shots a second.

  void describe(Schema& s) override { FIELDS(s, fireRate); }
};

}  // namespace lark
