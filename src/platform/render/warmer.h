#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/assets/asset_names.h"
#include "platform/math/vectors.h"

namespace lark {

class Object;
class Painter;
class PictureCache;

// Paints, for a painter that is warming, all that a tree can show: its graphics, switched on or not, each picture that
// its clips switch to, and in the same way every template that it refers to, and those that they refer to. So a
// monster brings its shots, a shot what it spawns when it hits, and a boss her other faces.
class Warmer {
 public:
  Warmer(Painter& painter, PictureCache& pictures, Vec2 screenSize)
      : painter_(painter), pictures_(pictures), screenSize_(screenSize) {}

  void warm(Object& tree, float z);

 private:
  void paint(Object& tree, float z);
  void paint(Object& tree, float z, const Object* parent,
             const std::map<PictureName*, std::vector<std::string>>& switched);
  // The first of the scene; null if it has none.
  const Object* canvas();

  Painter& painter_;
  PictureCache& pictures_;
  Vec2 screenSize_;
  std::set<const Object*> seen_;
  const Object* canvas_ = nullptr;
};

}  // namespace lark
