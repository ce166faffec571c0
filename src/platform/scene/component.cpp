/*
 * Carries out the steps of a component's life that involve the scene, the sequencer or its object.
 */
#include "platform/scene/component.h"

#include "platform/scene/object.h"
#include "platform/scene/scene.h"
#include "platform/scene/sequencer.h"

namespace lark {

void Component::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Scene::current().refresh(*this);
}

SequenceHandle Component::startSequence(Sequence sequence) {
  return Sequencer::current().start(object(), std::move(sequence));
}

void Component::ensureStarted() {
  if (started_ || !running_) return;
  // Set before the call, so that an onStart which leads back here is not run twice.
  started_ = true;
  guarded(object(), [this] { onStart(); });
}

}  // namespace lark
