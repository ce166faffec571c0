#pragma once

#include "platform/scene/component.h"

namespace lark {

// A probe: tells whether the last thing that entered its trigger was the heroine.
struct Testing : Component {
  bool IsHero = false;

  void describe(Schema& s) override;
  void onEnable() override { IsHero = false; }
  void onTriggerEnter(Collider& other) override;
};

}  // namespace lark
