/*
 * Works out where an object lies in the world from the local poses along its chain of parents, and
 * back again. Setters change the local pose and mark the cached placement stale for the whole
 * subtree; it is rebuilt when next asked for. Changes made during a game step are also noted as
 * motion, from which drawnPose() shows a pose between the step's start and end.
 */
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/object.h"
#include "platform/system/clock.h"

namespace lark {
namespace {

// Further than this in one step is a jump, which is not drawn as a glide.
constexpr float kLongestGlide = 0.8f;

}  // namespace

Placement Placement::child(const Pose& local) const {
  const Vec3 scale = local.scale;
  // Without a turn the parent's axes only need scaling: an x of (2, 0, 0) under a scale of 3
  // becomes (6, 0, 0).
  if (local.rotation == kNoTurn) return {point(local.position), x * scale.x, y * scale.y, z * scale.z};
  const glm::mat3 axes = glm::mat3_cast(local.rotation);
  return {point(local.position), direction(axes[0] * scale.x), direction(axes[1] * scale.y),
          direction(axes[2] * scale.z)};
}

void Object::setLocalPosition(Vec3 position) {
  if (noteStepMotion()) stepMove_ += position - pose_.position;
  pose_.position = position;
  markPlacementStale();
}

void Object::setLocalRotation(Quat rotation) {
  // noteStepMotion() must run while pose_ still has the old rotation, which it saves at the step's
  // first motion. A turn that is not motion shows at once, because before and after are made
  // equal.
  if (!noteStepMotion()) rotationBeforeStep_ = rotation;
  pose_.rotation = rotation;
  markPlacementStale();
}

void Object::setLocalScale(Vec3 scale) {
  pose_.scale = scale;
  markPlacementStale();
}

void Object::setAnchorPoint(Vec2 point) {
  if (point == Vec2(anchorPoint_)) return;
  anchorPoint_ = {point, 0};
  markPlacementStale();
}

Quat Object::rotation() const { return parent_ ? parent_->rotation() * pose_.rotation : pose_.rotation; }

void Object::setPosition(Vec3 position) {
  // With the parent at x 10 and scaled by 2, and an anchor at 1, world x 16 gives 3 in the
  // parent's space and a local 2.
  setLocalPosition((parent_ ? parent_->toLocal(position) : position) - anchorPoint_);
}

void Object::setRotation(Quat rotation) {
  setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Object::turnBy(float degrees) { setLocalRotation(glm::normalize(pose_.rotation * turnAboutZ(degrees))); }

Vec3 Object::toLocal(Vec3 point) const {
  // Undoes Placement::child() from the root down: first the offset, then the turn, then the scale.
  Vec3 local = (parent_ ? parent_->toLocal(point) : point) - pose_.position - anchorPoint_;
  if (pose_.rotation != kNoTurn) local = glm::conjugate(pose_.rotation) * local;
  for (int axis = 0; axis < 3; ++axis) local[axis] = pose_.scale[axis] == 0 ? 0 : local[axis] / pose_.scale[axis];
  return local;
}

Pose Object::drawnPose() const {
  const Clock& clock = gameClock();
  Pose drawn = anchoredPose();
  if (movedInStep_ != clock.stepNumber() || movedInStep_ == 0) return drawn;
  // A move of 0.4 at a blend of 0.25 is drawn 0.3 short of its end; a jump is drawn at its end.
  if (glm::length(stepMove_) <= kLongestGlide) drawn.position -= stepMove_ * (1 - clock.stepBlend());
  if (rotationBeforeStep_ != pose_.rotation) {
    drawn.rotation = glm::slerp(rotationBeforeStep_, pose_.rotation, clock.stepBlend());
  }
  return drawn;
}

// Appears at this pose: whatever else moves it during the running step is placing too, not motion.
void Object::place(const Pose& pose) {
  pose_ = pose;
  movedInStep_ = 0;
  placedInStep_ = gameClock().stepNumber();
  markPlacementStale();
}

bool Object::noteStepMotion() {
  const Clock& clock = gameClock();
  if (!clock.inStep() || placedInStep_ == clock.stepNumber()) return false;
  if (movedInStep_ != clock.stepNumber()) {
    movedInStep_ = clock.stepNumber();
    stepMove_ = Vec3{0};
    rotationBeforeStep_ = pose_.rotation;
  }
  return true;
}

// The descendants of a stale object are all stale, so the walk can stop at one.
void Object::markPlacementStale() {
  if (placementStale_) return;
  placementStale_ = true;
  for (Object* child : children_) child->markPlacementStale();
}

void Object::updatePlacement() const {
  // Asking the parent refreshes the ancestors too, so no fresh object is left under a stale one.
  placement_ = (parent_ ? parent_->placement() : Placement()).child(anchoredPose());
  placementStale_ = false;
}

}  // namespace lark
