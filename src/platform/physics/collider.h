#pragma once

#include <cstdint>

#include "platform/physics/outline.h"
#include "platform/scene/component.h"

namespace lark {

// A shape in the x-y plane that follows its object, scale included. It meets what the object's layer meets, and the
// contact handlers of the object's components hear of it. Switch it with `setEnabled`.
class Collider : public Component {
 public:
  // A trigger only reports. Two solid colliders keep each other out, if a free body carries at least one of them.
  bool trigger = true;
  Vec2 center{0};

  // As it lies in the world right now.
  virtual Outline outline() const = 0;
  Bounds bounds() const { return outline().bounds(); }

  void describe(Schema& s) override;
  void onEnable() final;
  void onDisable() final;

 private:
  friend class Physics;

  // Renewed whenever its contacts begin afresh, and 0 while it is off. Contacts are delivered in this order.
  std::uint32_t serial_ = 0;
  std::uint32_t layer_ = 0, slot_ = 0;
  bool wasTrigger_ = true;
};

class BoxCollider final : public Collider {
 public:
  Vec2 size{1};

  Outline outline() const override;
  void describe(Schema& s) override;
};

// A circle, unless `height` is more than its diameter. It stays round under an uneven scale.
class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;
  // From tip to tip.
  float height = 0;
  // Lies along the object's x axis instead of its y axis.
  bool horizontal = false;

  Outline outline() const override;
  void describe(Schema& s) override;
};

// Switches each collider of the object itself, if it has any.
void setCollidersEnabled(Object& object, bool enabled);

}  // namespace lark
