/*
 * Keeps running components in creation order with little work per change: joiners wait in joining_
 * and leavers stay listed until tidied() merges the former and drops the latter.
 */
#include "platform/scene/roster.h"

#include <algorithm>

#include "platform/scene/component.h"

namespace lark {

void Roster::join(Component& component) {
  if (!std::exchange(component.onRoster_, true)) joining_.push_back(&component);
}

const std::vector<Component*>& Roster::tidied() {
  if (!joining_.empty()) {
    std::ranges::sort(joining_, {}, &Component::creationNumber_);
    const auto first = members_.insert(members_.end(), joining_.begin(), joining_.end());
    std::ranges::inplace_merge(members_, first, {}, &Component::creationNumber_);
    joining_.clear();
  }
  if (std::exchange(hasLeavers_, false)) {
    // Assigns rather than compares: one that left and came back meanwhile is running, so it stays
    // and keeps its flag.
    std::erase_if(members_, [](Component* member) { return !(member->onRoster_ = member->running_); });
  }
  return members_;
}

}  // namespace lark
