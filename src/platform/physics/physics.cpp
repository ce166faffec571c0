/*
 * Runs a physics step: bodies move, each collider's outline goes into the sweep of its layer,
 * overlapping pairs become contacts, solids are pushed apart and the changes are reported.
 * outlines_ is indexed by slot, so the list of colliders must not change between placeColliders
 * and the end of findContacts. Serials are handed out in rising order; they settle which collider
 * of a pair is the first, and form the key by which the contacts of two steps are compared.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/assets/asset_library.h"
#include "platform/physics/body.h"
#include "platform/scene/scene.h"

namespace lark {
namespace {

// Solids this close still touch, so that a body at rest does not land again and again.
constexpr float kSkin = 0.005f;

Body* bodyOf(const Collider& collider) { return collider.object().findUpward<Body>(); }

bool isFree(const Body* body) { return body && body->isFree(); }

}  // namespace

Physics::Physics(const AssetLibrary& assets)
    : layers_(assets.entryOrNull("Settings/layers")), sweeps_(layers_.size()) {}

void Physics::step(float dt) {
  Scene& scene = Scene::current();
  scene.runPendingStarts();  // What a step handler has just spawned may yet place or launch itself.
  scene.forEachRunning<Body>([dt](Body& body) { body.advance(dt); });
  placeColliders();
  findContacts();
  separateSolids();
  reportContacts();
}

void Physics::add(Collider& collider) {
  collider.layer_ = layers_.layerOf(collider.object());
  collider.slot_ = static_cast<std::uint32_t>(colliders_.size());
  colliders_.push_back(&collider);
  renew(collider);
}

void Physics::remove(Collider& collider) {
  // The last collider moves into the vacated slot, so nothing else has to shift. If the one
  // removed is itself the last, these two assignments change nothing.
  colliders_.back()->slot_ = collider.slot_;
  colliders_[collider.slot_] = colliders_.back();
  colliders_.pop_back();
  // The keys of its old contacts no longer match, so holds() turns them down.
  collider.serial_ = 0;
}

void Physics::renew(Collider& collider) {
  collider.serial_ = ++serials_;
  collider.wasTrigger_ = collider.trigger;
}

void Physics::placeColliders() {
  outlines_.clear();
  for (Sweep& sweep : sweeps_) sweep.clear();
  for (Collider* collider : colliders_) {
    // With a new serial the pair gets a new key, and so enters again as a contact of its new kind.
    if (collider->trigger != collider->wasTrigger_) renew(*collider);
    const Bounds bounds = outlines_.emplace_back(collider->outline()).bounds();
    // The skin is added here too, or the sweep would miss solids that don't overlap but are near
    // enough for examine to accept.
    sweeps_[collider->layer_].add({bounds.min - kSkin, bounds.max + kSkin}, collider->slot_);
  }
  for (Sweep& sweep : sweeps_) sweep.sort();
}

void Physics::findContacts() {
  contacts_.swap(lastContacts_);
  contacts_.clear();
  solidOverlaps_.clear();
  for (const auto& [layer, other] : layers_.pairs()) {
    sweeps_[layer].forOverlaps(sweeps_[other], [this](std::uint32_t a, std::uint32_t b) { examine(a, b); });
  }
  std::ranges::sort(contacts_, {}, &Contact::key);
}

void Physics::examine(std::uint32_t slot, std::uint32_t otherSlot) {
  // The older serial goes first, so a pair has the same key in each step, whichever way round the
  // sweep finds it.
  if (colliders_[otherSlot]->serial_ < colliders_[slot]->serial_) std::swap(slot, otherSlot);
  Collider &first = *colliders_[slot], &second = *colliders_[otherSlot];
  const bool solid = !first.trigger && !second.trigger;
  const float distance = gapBetween(outlines_[slot], outlines_[otherSlot]).distance;
  // Put as a negation, this also turns away a distance that is not a number.
  if (!(distance <= (solid ? kSkin : 0))) return;

  const Body *firstBody = bodyOf(first), *secondBody = bodyOf(second);
  // Parts of one body don't meet each other. Two colliders without a body are not one body, hence
  // the test for null.
  if (&first.object() == &second.object() || (firstBody && firstBody == secondBody)) return;
  if (solid && !isFree(firstBody) && !isFree(secondBody)) return;

  contacts_.push_back({keyOf(first, second), first, second, solid});
  if (solid) solidOverlaps_.push_back({&first, &second, -distance});
}

// The deepest first: once a body is lifted onto one tile of the ground, it no longer catches on the edge of the next.
void Physics::separateSolids() {
  std::ranges::sort(solidOverlaps_, {}, [](const Overlap& overlap) {
    return std::pair{-overlap.depth, keyOf(*overlap.first, *overlap.second)};
  });
  for (const Overlap& overlap : solidOverlaps_) {
    // Measured again, because an earlier push in this loop may have moved either of them.
    const Gap gap = gapBetween(overlap.first->outline(), overlap.second->outline());
    if (gap.distance >= 0) continue;
    Body *first = bodyOf(*overlap.first), *second = bodyOf(*overlap.second);
    // Two free bodies share the way: an overlap of 0.2 moves each by 0.1. A single free body goes
    // the whole 0.2.
    const float share = isFree(first) && isFree(second) ? -gap.distance / 2 : -gap.distance;
    if (isFree(first)) first->pushOut(gap.normal, share);
    if (isFree(second)) second->pushOut(-gap.normal, share);
  }
}

}  // namespace lark
