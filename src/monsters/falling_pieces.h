#pragma once

#include "platform/scene/component.h"

namespace lark {

struct Testing;

// Caidao: cleaver. It drops 2 s after it has come into view.
struct Trap_Caidao : Component {
  float speed = 2;
  bool canmove = false, start = true, InCam = false;

  void describe(Schema& s) override;
  void onFrame(float dt) override;
  void onTriggerEnter(Collider& other) override;
};

// Zhanban: chopping board. It stops a cleaver.
struct Trap_Zhanban : Component {
  void onTriggerEnter(Collider& other) override;
};

// Wangzi: net. It drops when the heroine enters its probe, and drags her along.
struct Trap_Wangzi : Component {
  ObjectRef baba;  // Baba: dad. The holder, which is destroyed when the net dies.
  Ref<Testing> testing;
  float speed = 2;
  float HP = 20;
  ObjectRef DeadEffect;
  bool canmove = false, InCam = false;

  void describe(Schema& s) override;
  void onFrame(float dt) override;
  void onTriggerEnter(Collider& other) override;
  void Die();

 private:
  bool dead_ = false;
};

// Wangzidi: the floor that stops a net.
struct Trap_Wangzidi : Component {
  void onTriggerEnter(Collider& other) override;
};

}  // namespace lark
