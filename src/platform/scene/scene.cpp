/*
 * Owns the live object tree and the objects set aside, and decides when component handlers run.
 * load() takes over the start scene and launch() wakes it; after that run() calls one kind of
 * handler on the running components. Changes of parent or switch end in refresh(), which first
 * sets the flags of a subtree and then runs the handlers. Objects to destroy are collected in
 * doomed_ until destroyDue() carries it out.
 */
#include "platform/scene/scene.h"

#include <algorithm>

#include "platform/system/clock.h"
#include "platform/system/log.h"

namespace lark {

// Rosters are indexed by a type's rank, so ranks must stay below the number of types.
Scene::Scene(const ComponentRegistry& registry) : registry_(registry), rosters_(registry.types().size()) {}

Scene::~Scene() { clear(); }

void Scene::load(std::unique_ptr<Object> top) {
  // Emptying the list hands the roots to the scene; otherwise top would delete them with itself.
  for (Object* root : std::exchange(top->children_, {})) {
    link(*root, nullptr);
    root->forTree([](Object& object) { object.inStartScene_ = true; });
  }
}

void Scene::launch() {
  const auto rank = [](const Component* component) { return component->type().rank; };
  std::vector<Component*> all, waking;
  for (Object* root : roots_) {
    root->forTree([&](Object& object) {
      for (const auto& component : object.components_) all.push_back(component.get());
    });
  }
  std::ranges::stable_sort(all, {}, rank);
  // Inactive objects get onLoad too. launched_ is still false, so nothing spawned here becomes
  // active yet.
  for (Component* component : all) guarded(component->object(), [&] { component->onLoad(); });

  launched_ = true;
  for (Object* root : roots_) updateActive(*root, true, waking);
  std::ranges::stable_sort(waking, {}, rank);
  for (Component* component : waking) refresh(*component);
  runPendingStarts();
}

void Scene::run(Handler handler, float dt) {
  const auto call = handler == Handler::Step      ? &Component::onStep
                    : handler == Handler::Frame   ? &Component::onFrame
                    : handler == Handler::Animate ? &Component::onAnimate
                                                  : &Component::onAfterFrame;
  runPendingStarts();
  for (const ComponentType* type : registry_.typesWith(handler)) {
    for (Component* component : rosters_[type->rank].tidied()) {
      // A handler of an earlier type may have enabled this one after the pending starts ran.
      if (!component->started_) component->ensureStarted();
      if (component->running_) guarded(component->object(), [&] { (component->*call)(dt); });
    }
  }
}

void Scene::runPendingStarts() {
  // By index and through handles, as a start may spawn objects that add more.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    if (Component* component = pendingStarts_[i].get()) component->ensureStarted();
  }
  pendingStarts_.clear();
}

// --- Activation

// All the flags of the subtree change first, so that a handler sees its neighbours as they are about to be.
void Scene::refresh(Object& object) {
  const bool parentActive = object.parent_ ? object.parent_->active_ : object.inScene_ && launched_;
  std::vector<Component*> changed;
  updateActive(object, parentActive, changed);
  for (Component* component : changed) refresh(*component);
}

void Scene::updateActive(Object& object, bool parentActive, std::vector<Component*>& changed) {
  const bool active = parentActive && object.activeSelf_;
  // An unchanged object ends the walk, since the flags below it already follow from its own.
  if (active == object.active_) return;
  object.active_ = active;
  if (active) ++object.activation_;
  for (const auto& component : object.components_) changed.push_back(component.get());
  for (Object* child : object.children_) updateActive(*child, active, changed);
}

// Reads the flags afresh at each point, since any handler may have switched the object again.
void Scene::refresh(Component& component) {
  Object& object = component.object();
  if (object.active_ && component.creationNumber_ == 0) {
    // Set before onCreate, so that a handler switching the object can't cause a second creation.
    // The number also gives the order on the roster.
    component.creationNumber_ = ++creations_;
    guarded(object, [&] { component.onCreate(); });
  }
  const bool running = object.active_ && component.enabled_;
  if (running == component.running_) return;
  component.running_ = running;
  Roster& roster = rosters_[component.type().rank];
  if (running) {
    roster.join(component);
    if (!component.started_) pendingStarts_.push_back(component);
    guarded(object, [&] { component.onEnable(); });
  } else {
    roster.noteLeaver();
    guarded(object, [&] { component.onDisable(); });
  }
}

// --- The tree

void Scene::enter(Object& object, const Pose& pose, Object* parent, bool forceActive) {
  // A reused copy leaves the aside list here. The refresh comes last, so handlers find parent and
  // pose already set.
  unlink(object);
  link(object, parent);
  object.place(pose);
  object.activeSelf_ |= forceActive;
  trace(EventKind::spawn, object.templatePath_.empty() ? object.name : object.templatePath_);
  refresh(object);
}

void Scene::link(Object& object, Object* parent) {
  object.parent_ = parent;
  object.inScene_ = !parent;
  (parent ? parent->children_ : roots_).push_back(&object);
}

void Scene::unlink(Object& object) {
  // An object in none of these lists is just not found. Afterwards nothing owns it until the
  // caller links it, sets it aside or deletes it.
  std::vector<Object*>& siblings = object.parent_ ? object.parent_->children_ : object.inScene_ ? roots_ : aside_;
  if (const auto at = std::find(siblings.rbegin(), siblings.rend(), &object); at != siblings.rend()) {
    // base() lies one past the match: for b in a, b, c it points at c, and prev() gives b.
    siblings.erase(std::prev(at.base()));
  }
  object.parent_ = nullptr;
  object.inScene_ = false;
  object.markPlacementStale();
}

void Scene::keepAside(Object& object) {
  unlink(object);
  aside_.push_back(&object);
}

// --- Destruction

void Scene::destroyAfter(Object& object, float seconds) {
  const Object* root = &object;
  while (root->parent_) root = root->parent_;
  // Idle pooled copies are outside the scene too, but may be destroyed.
  if (!root->inScene_ && !root->pooledFrom_) fault("a template can't be destroyed");
  if (object.destroyTime_ == Object::kNever) doomed_.push_back(object);
  object.destroyTime_ = std::min(object.destroyTime_, gameClock().now() + seconds);
}

void Scene::destroyDue() {
  // An object's last handlers may doom others, which go in the same frame.
  for (;;) {
    // A separate list, because handlers run by destroyNow() may add to doomed_.
    std::vector<ObjectRef> due;
    std::erase_if(doomed_, [&](const ObjectRef& object) {
      if (object && !gameClock().reached(object->destroyTime_)) return false;
      due.push_back(object);
      return true;
    });
    if (due.empty()) return;
    destroyNow(due);
  }
}

void Scene::destroyNow(const std::vector<ObjectRef>& objects) {
  for (const ObjectRef& handle : objects) {
    Object* top = handle.get();
    if (!top) continue;
    if (top->parent_ || top->inScene_) {
      trace(EventKind::remove, top->templatePath_.empty() ? top->name : top->templatePath_);
    }
    top->setActive(false);
    top->forTree([](Object& object) {
      for (const auto& component : object.components_) {
        // Only what had its onCreate gets an onDestroy.
        if (component->creationNumber_ != 0) guarded(object, [&] { component->onDestroy(); });
      }
    });
    unlink(*top);
    refresh(*top);  // In case one of those handlers switched it on again.
    top->forTree([this](Object& object) {
      for (const auto& component : object.components_) {
        // Rosters hold plain pointers, so the component must be off them before the delete. It no
        // longer runs, so tidying drops it.
        if (component->onRoster_) rosters_[component->type().rank].tidied();
      }
    });
    delete top;
  }
}

void Scene::clear() {
  // Keeps roots spawned by the last handlers from becoming active.
  launched_ = false;
  // Passed on as handles, newest first, since destroyNow() shortens the list meanwhile; the loop
  // repeats for whatever handlers add to it.
  for (std::vector<Object*>* owned : {&roots_, &aside_}) {
    while (!owned->empty()) destroyNow({owned->rbegin(), owned->rend()});
  }
}

}  // namespace lark
