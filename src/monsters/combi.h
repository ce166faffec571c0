#pragma once

#include <cstdint>

#include "monsters/enemy_life.h"
#include "platform/scene/component.h"

namespace lark {

// A pair of monsters drifting left: `a` flies and carries `b`. Without `a`, `b` falls; without `b`, `a` dives at the
// heroine.
class Combi : public Component {
 public:
  COMBI combi = COMBI::NORMAL;
  ObjectRef aObg, bObg;  // Their templates.
  ObjectRef a, b;
  bool a_dead = false, b_dead = false;

  float speed = 1, InitSpeed = 0;
  bool PositsonNoMove = false;
  float min = 0, max = 0, initY = 0;

  void describe(Schema& s) override;
  void onCreate() override;
  void onEnable() override;
  void onFrame(float dt) override;

 private:
  void spawnMembers();
  void forgetThoseGone();
  void returnMembers();

  std::uint32_t aLife_ = 0, bLife_ = 0;
  bool manned_ = false;
};

}  // namespace lark
