#pragma once

#include <map>
#include <string>
#include <vector>

#include "playtest/pilot/sight.h"

namespace lark {

// Hit boxes that are not on yet, but that a player expects. A warning is a marked lane, or an attack that is lying
// there with its hit box off. An unmarked swipe has to be seen once: after that the foe's pose gives it away.
class Tells {
 public:
  // The things in sight, and after them a still hazard for each place that is about to be struck.
  std::vector<Thing> withThreats(const Sight& sight);

 private:
  // A foe's name and that of its clip.
  using Pose = std::pair<std::string, std::string>;
  // What each hit box has been seen to cover, from where its owner stood.
  using Reaches = std::map<std::string, Bounds>;

  struct Watched {
    ObjectRef object;
    std::string pose, lastPose;
    double since = 0;
    Vec2 origin{0};  // Where it stood when the pose began.
    bool seen = true;
  };

  Watched& watch(Object& object, const std::string& pose);
  void learn(const Thing& hitBox);
  void expectSwipes(const Thing& foe, std::vector<Thing>& things);
  void findWarnings(Object& object, bool inAttack, std::vector<Thing>& things);

  std::map<Pose, Reaches> learnt_;
  std::vector<Watched> watched_;
};

}  // namespace lark
