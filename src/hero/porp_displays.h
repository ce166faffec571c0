#pragma once

#include <array>
#include <span>

#include "platform/scene/component.h"

// Ways for a pick-up to move and to show itself.

namespace lark {

// After half a second, flies to where the HUD's slot for the prop weapon is seen. Its template ends it.
struct Porp_Effect_Fly : Component {
  ObjectRef Bullet03_pos;
  float age = 0;  // Since it was last spawned.

  void describe(Schema& s) override;
  void onEnable() override { age = 0; }
  void onStart() override;
  void onFrame(float dt) override;
};

// Goes to and fro between the sides of the screen.
struct Porp_run : Component {
  float speed = 0;
  bool InOrOff = true;  // Rightward.

  void describe(Schema& s) override;
  void onFrame(float dt) override;
};

// Shows its icons in turn, a second each.
class IconCycle : public Component {
 public:
  bool start = true;

  void onEnable() override { start = true; }
  void onFrame(float dt) override;

 private:
  virtual std::span<const ObjectRef> icons() const = 0;
  Sequence Xianshi();  // Xianshi: show.
};

class Prop_A_a : public IconCycle {
 public:
  void describe(Schema& s) override;

 private:
  std::span<const ObjectRef> icons() const override { return attributes_; }

  std::array<ObjectRef, 4> attributes_;
};

class Prop_BulletRandom : public IconCycle {
 public:
  void describe(Schema& s) override;

 private:
  std::span<const ObjectRef> icons() const override { return weapons_; }

  std::array<ObjectRef, 5> weapons_;
};

}  // namespace lark
