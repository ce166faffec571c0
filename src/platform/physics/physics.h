#pragma once

#include <span>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/sweep.h"
#include "platform/system/service.h"

namespace lark {

class AssetLibrary;
enum class Handler;

// Moves the bodies, finds the contacts and tells the components. Game code needs only collider.h and body.h.
class Physics : public Service<Physics> {
 public:
  // Reads "Settings/layers". Throws an AssetError.
  explicit Physics(const AssetLibrary& assets);

  // Those that are switched on. Switching any collider changes the list.
  std::span<Collider* const> colliders() const { return colliders_; }

  void step(float dt);

 private:
  friend class Collider;

  struct Contact {
    std::uint64_t key;  // The serials of `first` and `second`, in that order.
    Ref<Collider> first, second;
    bool solid;

    // Neither has been switched off since, not even for a moment.
    bool holds() const { return first && second && key == keyOf(*first, *second); }
  };
  struct Overlap {
    Collider *first, *second;
    float depth;
  };
  using ContactHandler = void (Component::*)(Collider&);

  static std::uint64_t keyOf(const Collider& first, const Collider& second) {
    return std::uint64_t{first.serial_} << 32 | second.serial_;
  }

  void add(Collider& collider);
  void remove(Collider& collider);
  void renew(Collider& collider);

  void placeColliders();
  void findContacts();
  void examine(std::uint32_t slot, std::uint32_t otherSlot);
  void separateSolids();

  void reportContacts();
  void report(const Contact& contact, Handler kind, ContactHandler handler);
  void addListeners(const Collider& collider, Handler kind);

  LayerTable layers_;
  std::vector<Collider*> colliders_;
  std::uint32_t serials_ = 0;
  std::vector<Contact> contacts_, lastContacts_;  // Sorted by key.

  // Filled anew in each step, and kept only for their memory.
  std::vector<Outline> outlines_;  // By slot.
  std::vector<Sweep> sweeps_;      // By layer.
  std::vector<Overlap> solidOverlaps_;
  std::vector<Component*> listeners_;
};

inline Physics& physics() { return Physics::current(); }

}  // namespace lark
