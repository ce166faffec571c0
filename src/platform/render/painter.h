#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/render/area.h"
#include "platform/render/camera.h"
#include "platform/render/text_style.h"
#include "platform/scene/object.h"

namespace lark {

class PictureCache;
struct Bitmap;
struct Patch;

// Pictures that the painter makes itself, all white.
inline constexpr std::string_view kPlainPicture = "";
inline constexpr std::string_view kDotPicture = "<dot>";
inline constexpr std::string_view kStreakPicture = "<streak>";  // Fades out to the right.

// The edges of a sliced picture that do not stretch, in the picture's own units.
struct Borders {
  float left = 0, bottom = 0, right = 0, top = 0;
};

struct Brush {
  Color color;
  // Adds light to what is behind it.
  bool additive = false;
  // An ink edge around the picture, as a share of its longer side.
  float outline = 0;
  // The share of the area that shows: {{0, 0}, {0.3, 1}} is a bar filled to 30%.
  Area part{{0, 0}, {1, 1}};
};

// What a graphic draws with. Areas and points are in the space of the graphic's object, y up.
class Painter {
 public:
  // What the renderer sets for each graphic.
  struct State {
    Projection projection;
    Placement placement;
    Color color;
    float flash = 0;
    Area clip;  // In pixels from the top left.
  };

  Painter(PictureCache& pictures, std::vector<Patch>& patches) : pictures_(pictures), patches_(patches) {}

  State state;
  // Asks the cache for every picture that it is given, shown or not, and makes no patches: for getting them ready.
  bool warming = false;
  // Warms with what that paints, ahead of all that is being got ready, and waits for none of it.
  void getReadyFirst(const std::function<void()>& paint);

  void fill(const Area& area, Color color = {}) { picture(kPlainPicture, area, {color}); }
  void picture(std::string_view name, const Area& area, const Brush& brush = {});
  // Borders too large for the area are scaled down.
  void sliced(std::string_view name, const Area& area, Borders borders, const Brush& brush = {});
  // The share `amount` of a full turn, from the top: clockwise, or anticlockwise if it is negative.
  void radial(std::string_view name, const Area& area, float amount, const Brush& brush = {});
  // Repeats the area along those axes until the view is full.
  void tiled(std::string_view name, const Area& area, bool alongX, bool alongY, const Brush& brush = {});
  // Stretches `brush.part` of the picture over any four corners, anticlockwise from its bottom left.
  void quad(std::string_view name, const std::array<Vec3, 4>& corners, const Brush& brush = {});
  void text(std::string_view text, const Area& box, const TextStyle& style);

  // In the picture's own units.
  Vec2 pictureSize(std::string_view name);
  // Whether it has no clear pixel, as far as is known yet.
  bool isSolid(std::string_view name);
  // The upright box of pixels that an area covers.
  Area pixelsOf(const Area& area) const;
  // Whether an area, drawn now, would cover all of those pixels.
  bool covers(const Area& area, const Area& pixels) const;

 private:
  using Corners = std::array<Vec2, 4>;

  bool project(const std::array<Vec3, 4>& corners, Corners& pixels) const;
  // Always, while warming.
  bool isVisible(const Corners& pixels) const;
  Vec2 pixelsPerUnit() const;
  bool project(const Area& area, Corners& pixels) const;
  Bitmap& bitmapFor(std::string_view name, const Corners& pixels, Vec2 share, float outline = 0);
  void withMargin(Bitmap& bitmap, const Area& area, const Brush& brush);
  void stretch(Bitmap& bitmap, const Area& area, const Area& source, const Brush& brush);
  void emit(Bitmap& bitmap, const Corners& pixels, const Corners& source, const Brush& brush);

  PictureCache& pictures_;
  std::vector<Patch>& patches_;
};

}  // namespace lark
