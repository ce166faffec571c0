/*
 * Runs coroutines on behalf of objects. `start` runs a sequence up to its first wait, and
 * `resumeDue` continues those whose wait has ended. Ending one early only marks it or makes it
 * fail `alive`; the entry is erased after the loop, so indices hold while the list is walked.
 */
#include "platform/scene/sequencer.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/system/clock.h"

namespace lark {

bool Sequencer::Running::alive() const {
  const Object* object = owner.get();
  return !over && object && object->isActive() && object->activation() == ownerActivation;
}

SequenceHandle Sequencer::start(Object& owner, Sequence sequence) {
  // The empty handle has id 0, which matches nothing because ids start at 1.
  if (!owner.isActive()) return {};
  const std::uint64_t id = ++lastId_;
  running_.push_back({id, std::move(sequence), owner, owner.activation()});
  resume(running_.size() - 1);
  return SequenceHandle(id);
}

void Sequencer::resumeDue() {
  const Clock& clock = gameClock();
  if (clock.delta() > 0) {
    // The size is read anew on each pass, since a resumed sequence may append others. Those carry
    // this frame's number in `waitFrame` and so are left for a later frame.
    for (std::size_t i = 0; i < running_.size(); ++i) {
      const Running& next = running_[i];
      if (clock.reached(next.wakeTime) && next.waitFrame != clock.frameNumber() && next.alive()) resume(i);
    }
  }
  std::erase_if(running_, [](const Running& each) { return !each.alive(); });
}

// Goes by index, because the sequence may start others and so move the list.
void Sequencer::resume(std::size_t index) {
  const Sequence::Handle handle = running_[index].sequence.handle_;
  // Continues the innermost sequence of a chain, while `handle` is the outermost.
  handle.promise().resumeAt.resume();

  Running& resumed = running_[index];
  // Keeps a cancel that the sequence made on itself while it ran.
  resumed.over |= handle.done();
  resumed.wakeTime = gameClock().now() + handle.promise().waitSeconds;
  resumed.waitFrame = gameClock().frameNumber();
  if (const std::exception_ptr failure = handle.promise().failure) {
    guarded(*resumed.owner, [&] { std::rethrow_exception(failure); });
  }
}

Sequencer::Running* Sequencer::find(std::uint64_t id) {
  // Ids only grow and erasing keeps the order, so the list is sorted by id.
  const auto found = std::ranges::lower_bound(running_, id, {}, &Running::id);
  return found != running_.end() && found->id == id && found->alive() ? &*found : nullptr;
}

bool SequenceHandle::running() const { return Sequencer::current().find(id_) != nullptr; }

void SequenceHandle::cancel() const {
  if (auto* running = Sequencer::current().find(id_)) running->over = true;
}

}  // namespace lark
