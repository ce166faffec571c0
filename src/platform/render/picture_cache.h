#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/render/bitmap.h"
#include "platform/render/fonts.h"

namespace lark {

// Pictures and glyphs, rasterised at a few sizes near those at which they are shown. A bitmap stays valid until
// `endFrame`.
class PictureCache {
 public:
  PictureCache();
  ~PictureCache();

  Fonts fonts;
  // A picture that is wanted at a new size, or with another outline, goes on as it is until that is ready, so that a
  // zoom doesn't hitch.
  bool resizesInBackground = false;
  // While it is on, and pictures resize in the background, a picture not yet made is queued to be rasterised on a
  // thread of its own, and stands clear meanwhile: for getting ready what is about to come on.
  bool warming = false;
  // What is warmed is made in batches, later ones first.
  std::uint64_t warmBatch = 0;
  // Ahead of every other, for what is about to show.
  static constexpr std::uint64_t kFirstBatch = UINT64_MAX - 1;
  // No picture is made longer than this many pixels: a larger one would cost time and memory for what the screen
  // cannot show. The renderer sets it for the screen.
  int longest = kLargest;
  // While warming, a picture longer than this many pixels is not made, and counts in `oversized`: it is more likely a
  // thing of the canvas tried in the world than a thing that is ever shown so large.
  float largestWarmed = kLargest;
  int oversized = 0;
  // While it is on, and pictures resize in the background, a picture that the frame would have to wait for is asked
  // for at once and stands clear meanwhile, so that all that a frame lacks is made side by side.
  bool gathering = false;
  // Waits for all those, and tells whether there were any: if so, the frame is to be painted again.
  bool waitForMissing();
  // Told of each picture that is rasterised before the frame can go on, for measuring.
  std::function<void(std::string_view name)> onRasterise;

  static constexpr float kLargest = 4000;
  // Once it holds more pixels than this, it lets go of what has gone unused.
  std::size_t pixelBudget = 72'000'000;

  // The size to rasterise at, for something that is shown that many pixels long.
  static int bucketFor(float pixels);
  // The largest of those sizes that is no longer than that.
  static int bucketWithin(float pixels);

  // In the picture's own units. One that can't be read is logged once, and is clear.
  Vec2 sizeOf(std::string_view name) { return source(name).size; }
  // Whether it has been made at some size, and has no clear pixel there.
  bool isSolid(std::string_view name);
  // `scale` is screen pixels to a unit of the picture; `outline` is a share of its longer side.
  Bitmap& picture(std::string_view name, float scale, float outline = 0);
  // `spread` thickens it by that many ems.
  Bitmap& glyph(const Glyph& glyph, int pixelsPerEm, float spread = 0);

  // Those asked for that are not ready yet.
  std::size_t inTheMaking() const { return resizing_.size(); }
  std::uint64_t frame() const { return frame_; }

  // Lets go of what costs most for how long it has gone unused, once there is too much.
  void endFrame();

 private:
  struct Source {
    Vec2 size{1};
    std::string svg;
    Bitmap bitmap;  // If it is no SVG.
  };
  struct Entry {
    Bitmap bitmap;
    std::uint64_t lastUse = 0;
    bool awaited = false;  // Got ready, and not shown since.
  };
  // A source or a face, a character, a size and an outline.
  using Key = std::tuple<const Source*, Face, char32_t, int, int>;
  class Workers;

  Source& source(std::string_view name);
  Source load(const std::string& name);
  Entry* otherSizeOf(const Key& key);
  Workers& workers();
  Bitmap& takeWhenMade(const Key& key);
  template <class Make>
  Bitmap& cached(const Key& key, Make make, bool shown = true);

  std::map<std::string, Source, std::less<>> sources_;
  std::map<Key, Entry> entries_;
  std::map<Key, std::future<Bitmap>> resizing_;
  std::vector<Key> missing_;
  std::size_t pixelCount_ = 0;
  std::uint64_t frame_ = 0;
  Bitmap clear_{1, 1};
  // Last, so that they stop before what their work refers to goes.
  std::unique_ptr<Workers> workers_;
};

}  // namespace lark
