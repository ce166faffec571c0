#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/asset_names.h"
#include "platform/math/vectors.h"
#include "platform/scene/ref.h"

namespace lark {

class Painter;
class PictureCache;

// Paints, for a painter that is warming, all that a tree can show: its graphics, switched on or not, each picture that
// its clips switch to, and in the same way every template that it refers to, and those that they refer to. So a
// monster brings its shots, a shot what it spawns when it hits, and a boss her other faces. It does so a little in
// each frame, so that getting a whole stage ready holds up none.
class Warmer {
 public:
  Warmer(Painter& painter, PictureCache& pictures) : painter_(painter), pictures_(pictures) {}

  // What was asked for in a later batch is painted first.
  void add(ObjectRef tree, float z, std::uint64_t batch);
  bool isIdle() const { return waiting_.empty(); }
  // Paints what waits until that time has come.
  void work(Vec2 screenSize, std::chrono::steady_clock::time_point until);

 private:
  struct Waiting {
    ObjectRef tree;
    float z;
    std::uint64_t batch;
  };

  std::deque<Waiting>::iterator placeFor(std::uint64_t batch);
  void paint(Object& tree, float z);
  void paint(Object& tree, float z, const Object* parent,
             const std::map<PictureName*, std::vector<std::string>>& switched);
  // The first of the scene; null if it has none.
  const Object* canvas();

  Painter& painter_;
  PictureCache& pictures_;
  Vec2 screenSize_{0};
  std::deque<Waiting> waiting_;
  // Until nothing waits, so that a tree asked for again later is painted again.
  std::set<const Object*> seen_;
  ObjectRef canvas_;
};

}  // namespace lark
