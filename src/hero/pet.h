#pragma once

#include <array>

#include "platform/scene/component.h"

namespace lark {

class Animator;

// The gunner shoots all the time; the guard only at what comes near.
enum class SIDE_PET { PET01, PET02 };

// A companion that skill 4 calls out. It follows the heroine, fights beside her and stays until she dies.
class Pet : public Component {
 public:
  SIDE_PET side_pet = SIDE_PET::PET01;
  Ref<Animator> ani;
  ObjectRef thefire;  // The muzzle.
  ObjectRef Def;      // The shield.

  float speed = 0;
  float julishuzhi = 0.5f;  // Juli: distance. The one that it keeps from her.
  float juli = 0;           // The one last measured, which it does every `Start_MoveTime` seconds.
  float Start_MoveTime = 0, MoveTime = 0;

  std::array<ObjectRef, 5> gunShots;
  ObjectRef Bullet02;                // For whatever is in its trigger.
  std::array<float, 3> gunTimers{};  // The first also times `Bullet02`.

  // Appears beside her, unless it is out already.
  void comeOut();
  void Pet01_Out();
  void Pet02_Out();
  void Attack01();
  void Attack02();
  void Pet02Fire();

  void describe(Schema& s) override;
  void onCreate() override;
  void onStep(float dt) override;
  void onTriggerStay(Collider& other) override;

 private:
  void fireGuns(float dt);
  bool fireIfDue(ObjectRef shot, float& timer);
  void follow(float dt);
  // Clears the heroine's flag for it, and goes once it has played its farewell.
  void leave(bool& out);
  Sequence YinCang();  // Yincang: hide.
};

// Marks a pet's shield.
struct PetDef : Component {};

}  // namespace lark
