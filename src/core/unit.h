#pragma once

#include <functional>
#include <vector>

#include "platform/scene/component.h"

namespace lark {

class Animator;
class Body;

enum class Roletype { NONE, Hero, Monster, Boss };

// What every fighter has: the heroine, monsters, traps and boss bodies. Each gives the fields its own use.
class Unit : public Component {
 public:
  using DeathNotify = std::function<void()>;

  class DeathEvent {
   public:
    // The number returned removes that subscription.
    int add(DeathNotify subscriber);
    void remove(int subscription);
    // Calls the subscribers in the order in which they were added.
    void raise() const;

   private:
    std::vector<DeathNotify> subscribers_;
  };

  Roletype roletype = Roletype::NONE;
  Ref<Body> rigibody;
  Ref<Animator> ani;

  float HP = 1000;
  float initHP = 0;
  DeathEvent OnDeath;

  float speed = 0;
  float force = 0;     // The heroine's jump; a monster's second shot rate.
  float forcerun = 0;  // The heroine's jump from a run; a monster's horizontal speed.
  bool IsFlyPlay = false, IsRunPlay = false;
  bool IsJump_up = false, isJump_down = false;
  ObjectRef effect_jump;

  float fireRate = 10;  // Shots a second.
  float fireTimer = 0, fireTimer2 = 0;
  ObjectRef bulletTemplate, bulletTemplate_SP, bulletTemplate2;
  ObjectRef thefire, thefire2, thefire3;  // Muzzles.

  void describe(Schema& s) override;
};

}  // namespace lark
