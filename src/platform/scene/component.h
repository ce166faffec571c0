#pragma once

#include <cstdint>

#include "platform/scene/ref.h"
#include "platform/scene/sequence.h"

namespace lark {

class Collider;
class Schema;
struct ComponentType;

// A behaviour of an object. Components are copied with their template, so they hold handles, never pointers.
class Component : public Entity {
 public:
  Component() = default;
  Component(const Component& other) : Entity(other), enabled_(other.enabled_) {}
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  const ComponentType& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, on an active object.
  bool isRunning() const { return running_; }

  // Runs the sequence up to its first wait. It ends for good when the object is deactivated or destroyed.
  SequenceHandle startSequence(Sequence sequence);

  // Runs `onStart` now if it is still owed, as it must before any other handler.
  void ensureStarted();

  // Lists the fields and methods by name, for assets, copies, bindings and playtest. Called once, on a blank one.
  virtual void describe(Schema&) {}

  // Handlers, in the order of a life. Overrides must be public: the registry looks at which ones a type has.
  virtual void onLoad() {}  // Start scene only: active or not, before any creation.
  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onStep(float /*dt*/) {}
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(Collider& /*other*/) {}
  virtual void onCollisionExit(Collider& /*other*/) {}
  virtual void onFrame(float /*dt*/) {}
  virtual void onAnimate(float /*dt*/) {}
  virtual void onAfterFrame(float /*dt*/) {}
  virtual void onDisable() {}
  virtual void onDestroy() {}

 private:
  friend class Object;
  friend class Scene;
  friend class Roster;

  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::uint64_t creationNumber_ = 0;
  bool enabled_ = true;
  bool running_ = false;
  bool started_ = false;
  bool onRoster_ = false;
};

}  // namespace lark
