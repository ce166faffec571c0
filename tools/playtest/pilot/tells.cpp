/*
 * Adds to what is in sight the places that are about to be struck, as weak hazards that stand
 * still. A hit box that is on gets filed in `learnt_` under its owner's name and pose; when a foe
 * of that name takes up that pose again, the same place is offered as a threat. Marked lanes and
 * attacks whose box is still off are found by a walk through the scene. `watched_` dates the poses
 * and the waiting boxes, and drops whatever went unmet for a whole call, so withThreats has to run
 * at every look.
 */
#include "playtest/pilot/tells.h"

#include <algorithm>
#include <optional>

#include "bosses/brain/boss_unit.h"
#include "core/game.h"
#include "core/unit.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "platform/system/clock.h"

namespace lark {
namespace {

// Less than a hit, so that she will cross a threatened place to get away from a real one.
constexpr float kThreatHarm = 0.15f;
// What has not struck by then was no wind-up.
constexpr double kLongestTell = 3;

constexpr std::string_view kLanePicture = "effects/lane";

const std::string* poseOf(const Object& foe) {
  if (const auto* figure = foe.find<Figure>()) return &figure->state();
  const auto* animator = foe.find<Animator>();
  return animator ? &animator->state() : nullptr;
}

Thing threat(const Outline& outline) {
  Thing thing{{.harm = kThreatHarm}, {}, outline};
  thing.age = kReactionTime;
  return thing;
}

Collider* colliderOf(const Object& object) {
  if (auto* box = object.find<BoxCollider>()) return box;
  return object.find<CapsuleCollider>();
}

// The lane's picture is a unit square.
std::optional<Outline> markedLane(const Object& object) {
  const auto* sprite = object.isActive() ? object.find<Sprite>() : nullptr;
  if (!sprite || sprite->picture.name != kLanePicture) return {};
  const Placement& place = object.placement();
  const Vec2 size{glm::length(place.x), glm::length(place.y)};
  if (size.x == 0) return {};
  // With a pivot of (0.5, 0.5) the centre is the object itself; with (0, 0.5) it lies half a lane
  // along the lane's own x axis.
  return Outline{Vec2{place.point({Vec2{0.5f} - sprite->pivot, 0})}, Vec2{place.x} / size.x, size / 2.f};
}

}  // namespace

std::vector<Thing> Tells::withThreats(const Sight& sight) {
  // Has to come before the marks are cleared, or everything would be forgotten.
  std::erase_if(watched_, [](const Watched& each) { return !each.seen || !each.object; });
  for (Watched& each : watched_) each.seen = false;

  std::vector<Thing> things = sight.things();
  // `things` grows within the loop, so the loop runs over the sight's own list.
  for (const Thing& thing : sight.things()) {
    if (thing.collider->object().find<Unit>()) {
      expectSwipes(thing, things);
    } else if (thing.harm > 0 && thing.armour == Armour::Untouched) {
      learn(thing);
    }
  }
  for (Object* root : Scene::current().roots()) {
    if (!root->isInStartScene() && root->isActive()) findWarnings(*root, true, things);
  }
  for (Object* boss : game().bossUnit->object().children()) findWarnings(*boss, false, things);
  return things;
}

// Keeps date and origin while the pose lasts; a new pose starts the entry afresh. The reference
// holds until the next call, which may move the vector.
Tells::Watched& Tells::watch(Object& object, const std::string& pose) {
  const auto begun = [&](const std::string& lastPose) {
    return Watched{object, pose, lastPose, gameClock().now(), Vec2{object.position()}};
  };
  const auto found = std::ranges::find(watched_, ObjectRef(object), &Watched::object);
  if (found == watched_.end()) return watched_.emplace_back(begun({}));
  if (found->pose != pose) *found = begun(found->pose);
  found->seen = true;
  return *found;
}

// Stores the box relative to where the owner stood when the pose began: from x = 10, a box over 11
// to 14 is kept as 1 to 4, and a later pose begun at -2 warns of -1 to 2.
void Tells::learn(const Thing& hitBox) {
  const Object& object = hitBox.collider->object();
  const Unit* owner = object.findUpward<Unit>();
  const std::string* pose = owner ? poseOf(owner->object()) : nullptr;
  if (!pose) return;

  const Watched& watched = watch(owner->object(), *pose);
  const Vec2 origin = watched.origin;
  const Bounds box{hitBox.outline.bounds().min - origin, hitBox.outline.bounds().max - origin};
  const auto remember = [&](const std::string& tell) {
    Bounds& reach = learnt_[{owner->object().name, tell}].try_emplace(object.name, box).first->second;
    // Grows to cover all that was seen: 1 to 3 and then 2 to 5 make 1 to 5.
    reach = {glm::min(reach.min, box.min), glm::max(reach.max, box.max)};
  };
  remember(*pose);
  // A blow that comes at the very start of its clip is told by the clip before.
  constexpr double kTooSoonToDodge = 0.3;
  const bool sudden = hitBox.age == 0 && gameClock().now() - watched.since < kTooSoonToDodge;
  if (sudden && !watched.lastPose.empty()) remember(watched.lastPose);
}

void Tells::expectSwipes(const Thing& foe, std::vector<Thing>& things) {
  Object& object = foe.collider->object();
  const std::string* pose = poseOf(object);
  if (!pose) return;
  const Watched& watched = watch(object, *pose);
  // A pose held this long, such as a stance, would otherwise threaten for good.
  if (gameClock().now() - watched.since > kLongestTell) return;
  const auto known = learnt_.find({object.name, *pose});
  if (known == learnt_.end()) return;
  for (const auto& [name, reach] : known->second) {
    things.push_back(threat({.center = watched.origin + reach.center(), .halfSize = reach.size() / 2.f}));
  }
}

void Tells::findWarnings(Object& object, bool inAttack, std::vector<Thing>& things) {
  if (object.find<Unit>()) {
    inAttack = false;
  } else if (object.parent() && !object.templatePath().empty() && object.parent() != &game().bossUnit->object()) {
    // A template nested in something else starts an attack of its own, but a direct child of the
    // boss unit does not.
    inAttack = object.isActive();
  }
  const Collider* box = inAttack && !object.tag.empty() ? colliderOf(object) : nullptr;
  if (box && !box->isRunning() && natureOf(*box).harm > 0) {
    // Once the box is on it isn't watched any more, so its entry lapses and a later wait is dated
    // anew.
    if (gameClock().now() - watch(object, {}).since < kLongestTell) things.push_back(threat(box->outline()));
  }
  if (const std::optional lane = markedLane(object)) things.push_back(threat(*lane));
  for (Object* child : object.children()) findWarnings(*child, inAttack, things);
}

}  // namespace lark
