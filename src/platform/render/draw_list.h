#pragma once

#include <vector>

#include "platform/render/painter.h"

namespace lark {

class Graphic;

// Walks object trees, hands colour, flash, order and clipping down them, and paints their graphics back to front.
class DrawList {
 public:
  DrawList(Painter& painter, Vec2 screenSize);

  void addScene();
  // All of a tree, switched on or not, as it would be drawn once shown, for a painter that is warming: as if it stood
  // below `parent`, an object of the scene, or else in the middle of the view at that z.
  void addWhole(const Object& tree, float z, const Object* parent = nullptr);
  void paint();

 private:
  struct Inherited {
    Placement placement;
    Color color;
    float flash = 0;
    int order = 0;
    Area clip;
    bool onCanvas = false;
  };
  struct Item {
    const Graphic* graphic;
    Inherited look;
    float depth;
  };

  using Items = std::vector<Item>;

  static Inherited combined(Inherited above, const Graphic& graphic);
  void paint(Items::const_iterator from, Items::const_iterator to);
  void add(const Object& object, Inherited above, bool evenIfOff);
  void prepare(const Inherited& look);

  Painter& painter_;
  Area screen_;
  Projection world_, ui_;
  std::vector<Item> worldItems_, canvasItems_;
};

}  // namespace lark
