#pragma once

#include <utility>
#include <vector>

#include "platform/assets/asset_names.h"
#include "platform/render/graphic.h"
#include "platform/system/service.h"

namespace lark {

// A picture in the world or on a canvas. Without a picture it is a group: a handle on the graphics below it.
class Sprite : public Graphic {
 public:
  enum class Tiling { none, x, y, both };

  PictureName picture;
  // Give one and the other follows from the picture's shape. With neither it is one unit high.
  float width = 0, height = 0;
  // The point of the picture that lies on the object: (0, 0) is bottom left, (1, 1) top right.
  Vec2 pivot{0.5f};
  bool additive = false;
  // An ink edge, in the units of `height`.
  float outline = 0;
  // Repeats without end, wherever the object has drifted to.
  Tiling tile = Tiling::none;
  // How fast the tiles slide, in units a second.
  Vec2 scroll{0};

  void describe(Schema& s) override;
  void draw(Painter& painter) const override;
  bool isGroup() const override { return !picture; }
};

// Has all the pictures that a tree can show rasterised ahead (in a window, on threads of their own), so that its first
// appearance does not stall a fight: those of a template at the size they have at that z, those of a widget of the
// scene where it is laid out, and those of the templates that it refers to. See `Warmer`. What is asked for later is
// got ready first, unless it is needed only later on.
enum class Needed { soon, later };
void warmPictures(ObjectRef tree, float z, Needed when = Needed::soon);

struct WarmUps : Service<WarmUps> {
  struct Waiting {
    ObjectRef tree;
    float z;
    Needed when;
  };
  std::vector<Waiting> waiting;
};

}  // namespace lark
