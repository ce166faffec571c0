#pragma once

#include <vector>

namespace lark {

class Component;

// The running components of one type, in order of creation. Joining and leaving are cheap: the list is put right
// only when someone is about to walk it.
class Roster {
 public:
  void join(Component& component);
  void noteLeaver() { hasLeavers_ = true; }

  // Stays as it is until the next call, so test `isRunning` of each member when its turn comes.
  const std::vector<Component*>& tidied();

 private:
  std::vector<Component*> members_, joining_;
  bool hasLeavers_ = false;
};

}  // namespace lark
