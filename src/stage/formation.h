#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/component.h"

namespace lark {

class Animator;

// A formation: at each spawn it puts a monster from the pool on each of its points.
struct Group_PoolIns : Component {
  struct Member {
    ObjectRef monster;  // The template; empty leaves the point out.
    ObjectRef point;
    ObjectRef spawned;
    std::uint32_t life = 0;  // Of `spawned`, while it was this formation's.
  };

  std::array<Member, 10> members;
  bool CanDead = true;  // It goes back to the pool after `DelTime`.
  float DelTime = 11;
  bool start = true;  // The monsters are due in the next frame.

  void InsMonster();

  void describe(Schema& s) override;
  void onEnable() override { start = true; }
  void onFrame(float dt) override;

 private:
  void returnLastMonsters();
};

// Jielv: rhythm. A prop whose blocks (kuai) strike random poses above its floor (di) until its time is up.
struct Group_jielv : Component {
  float DelTime = 60;
  bool death = false;
  Ref<Animator> di, kuai;
  bool bool_kuai = true;  // A new pose is due.
  int kuaiNum = 0;        // The last pose.

  void describe(Schema& s) override;
  void onCreate() override { death = false; }
  void onFrame(float dt) override;

 private:
  Sequence IE_di();
};

}  // namespace lark
