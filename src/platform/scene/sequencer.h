#pragma once

#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/sequence.h"
#include "platform/system/service.h"

namespace lark {

// Resumes the sequences whose wait is over, once a frame and in starting order.
class Sequencer : public Service<Sequencer> {
 public:
  SequenceHandle start(Object& owner, Sequence sequence);
  void resumeDue();

 private:
  friend class SequenceHandle;

  struct Running {
    std::uint64_t id;
    Sequence sequence;
    ObjectRef owner;
    std::uint32_t ownerActivation;
    double wakeTime = 0;
    std::uint64_t waitFrame = 0;
    bool over = false;

    bool alive() const;
  };

  void resume(std::size_t index);
  Running* find(std::uint64_t id);

  std::vector<Running> running_;
  std::uint64_t lastId_ = 0;
};

}  // namespace lark
