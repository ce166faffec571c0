#include "platform/render/picture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <thread>

#include "platform/assets/asset_library.h"
#include "platform/assets/asset_names.h"
#include "platform/assets/templates.h"
#include "platform/render/painter.h"
#include "platform/system/log.h"

namespace lark {
namespace {

constexpr float kSmallest = 8, kLargest = 4000;
// Small things are rasterised larger than they are shown, which keeps them crisp between pixels and when turned.
constexpr float kOversampledUpTo = 400, kOversampling = 1.4f;
constexpr std::size_t kPixelBudget = 40'000'000;
// Outlines that differ by less than one of these steps share a bitmap.
constexpr float kOutlineSteps = 400;

// A white square whose alpha is a function of the place in it, from (-1, -1) to (1, 1).
Bitmap whiteShape(float (*alphaAt)(Vec2)) {
  constexpr int kSize = 128;
  Bitmap shape(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      shape.at(x, y) = toPixel({1, 1, 1, alphaAt((Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f)});
    }
  }
  return shape;
}

// An attribute of the root element; 0 if it has none.
float svgLength(const std::string& svg, const std::string& attribute) {
  const std::size_t root = svg.find("<svg");
  const std::size_t place = svg.find(' ' + attribute + '=', root);
  return place < svg.find('>', root) ? std::strtof(svg.c_str() + place + attribute.size() + 3, nullptr) : 0;
}

Bitmap rasterise(const std::string& svg, int width) {
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!stream) return {};
  Bitmap bitmap = takeSurface(IMG_LoadSizedSVG_RW(stream, width, 0));
  SDL_RWclose(stream);
  return bitmap;
}

}  // namespace

// One thread that makes bitmaps in the order asked for, so that warming up a whole stage does not start a thread for
// each picture.
class PictureCache::Queue {
 public:
  Queue() : thread_([this](const std::stop_token& stop) { work(stop); }) {}
  ~Queue() {
    thread_.request_stop();
    wake_.notify_one();
  }

  std::future<Bitmap> add(std::function<Bitmap()> make) {
    std::packaged_task<Bitmap()> task(std::move(make));
    std::future<Bitmap> made = task.get_future();
    {
      const std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
    return made;
  }

 private:
  void work(const std::stop_token& stop) {
    while (true) {
      std::packaged_task<Bitmap()> task;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stop.stop_requested() || !tasks_.empty(); });
        if (stop.stop_requested()) return;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::packaged_task<Bitmap()>> tasks_;
  std::jthread thread_;
};

PictureCache::PictureCache() = default;
PictureCache::~PictureCache() = default;

int PictureCache::bucketFor(float pixels) {
  const float wanted = std::max(pixels, std::min(pixels, kOversampledUpTo) * kOversampling);
  const float halfOctaves = std::ceil(2 * std::log2(std::max(1.0f, wanted / kSmallest)));
  return static_cast<int>(std::min(kLargest, kSmallest * std::exp2(halfOctaves / 2)));
}

template <class Make>
Bitmap& PictureCache::cached(const Key& key, Make make) {
  auto entry = entries_.find(key);
  if (entry == entries_.end()) {
    entry = entries_.emplace(key, Entry{make()}).first;
    pixelCount_ += entry->second.bitmap.pixels.size();
  }
  entry->second.lastUse = frame_;
  return entry->second.bitmap;
}

Bitmap& PictureCache::picture(std::string_view name, float scale, float outline) {
  const Source& from = source(name);
  const float longer = std::max(from.size.x, from.size.y);
  int length = bucketFor(longer * scale);
  // Enlarging pixels adds nothing, unless they are to get a sharp outline.
  if (from.svg.empty() && outline <= 0) length = std::min(length, static_cast<int>(longer));
  const int steps = static_cast<int>(std::ceil(std::clamp(outline, 0.0f, 0.25f) * kOutlineSteps));

  const Key key{&from, Face::Latin, 0, length, steps};
  const auto make = [&from, length, longer, steps] {
    const int width = std::max(1, static_cast<int>(std::lround(from.size.x * length / longer)));
    // Rounded down: a row that is only partly covered would be a seam between tiles.
    const int height = std::max(1, static_cast<int>(from.size.y * width / from.size.x + 0.01f));
    Bitmap bitmap = from.svg.empty() ? resized(from.bitmap, width, height)
                                     : cropped(rasterise(from.svg, width), 0, 0, width, height);
    return steps > 0 ? outlined(bitmap, steps * length / kOutlineSteps, kInk) : withMargin(bitmap, 1);
  };

  if (entries_.contains(key)) return cached(key, make);
  const auto queued = resizing_.find(key);
  if (resizesInBackground && warming) {
    if (queued == resizing_.end()) {
      if (!queue_) queue_ = std::make_unique<Queue>();
      resizing_.emplace(key, queue_->add(make));
    }
    return clear_;
  }
  if (Entry* standIn = resizesInBackground ? otherSizeOf(key) : nullptr) {
    if (queued == resizing_.end()) resizing_.emplace(key, std::async(std::launch::async, make));
    standIn->lastUse = frame_;
    return standIn->bitmap;
  }
  if (onRasterise) onRasterise(name);
  if (queued == resizing_.end()) return cached(key, make);
  // Warmed, but not ready yet.
  Bitmap& ready = cached(key, [&] { return queued->second.get(); });
  resizing_.erase(queued);
  return ready;
}

// The next larger, or else the next smaller.
PictureCache::Entry* PictureCache::otherSizeOf(const Key& key) {
  const auto matches = [&](const auto& entry) {
    return std::get<0>(entry.first) == std::get<0>(key) && std::get<4>(entry.first) == std::get<4>(key);
  };
  const auto larger = entries_.upper_bound(key);
  if (larger != entries_.end() && matches(*larger)) return &larger->second;
  return larger != entries_.begin() && matches(*std::prev(larger)) ? &std::prev(larger)->second : nullptr;
}

Bitmap& PictureCache::glyph(const Glyph& glyph, int pixelsPerEm, float spread) {
  const int steps = static_cast<int>(std::ceil(std::clamp(spread, 0.0f, 0.5f) * kOutlineSteps));
  return cached({nullptr, glyph.face, glyph.code, pixelsPerEm, steps}, [&] {
    const Bitmap shape = fonts.render(glyph, pixelsPerEm);
    return steps > 0 ? silhouette(shape, steps * pixelsPerEm / kOutlineSteps) : withMargin(shape, 1);
  });
}

void PictureCache::endFrame() {
  for (auto each = resizing_.begin(); each != resizing_.end();) {
    const auto& [key, bitmap] = *each;
    const bool ready = bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (ready) cached(key, [&] { return each->second.get(); });
    each = ready ? resizing_.erase(each) : std::next(each);
  }
  while (pixelCount_ > kPixelBudget) {
    const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& each) { return each.second.lastUse; });
    if (oldest->second.lastUse == frame_) break;
    pixelCount_ -= oldest->second.bitmap.pixels.size();
    entries_.erase(oldest);
  }
  ++frame_;
}

PictureCache::Source& PictureCache::source(std::string_view name) {
  const auto known = sources_.find(name);
  return (known != sources_.end() ? known : sources_.emplace(name, load(std::string(name))).first)->second;
}

PictureCache::Source PictureCache::load(const std::string& name) {
  Source loaded;
  if (name == kPlainPicture) {
    loaded.bitmap = Bitmap(4, 4, toPixel({}));
  } else if (name == kDotPicture) {
    loaded.bitmap = whiteShape([](Vec2 at) { return (1 - glm::length(at)) * 5; });
  } else if (name == kStreakPicture) {
    loaded.bitmap = whiteShape([](Vec2 at) { return std::min(1.0f, (1 - std::abs(at.y)) * 3) * (1 - at.x) / 2; });
  } else if (isPictograph(name)) {
    loaded.bitmap = fonts.renderPictograph(name);
  } else if (const std::string file = assets().pictureFile(name); file.ends_with(".svg")) {
    loaded.svg = (std::ostringstream() << std::ifstream(file).rdbuf()).str();
    loaded.size = {svgLength(loaded.svg, "width"), svgLength(loaded.svg, "height")};
    if (loaded.size.x <= 0 || loaded.size.y <= 0) loaded.size = rasterise(loaded.svg, 0).size();
  } else {
    loaded.bitmap = takeSurface(IMG_Load(file.c_str()));
  }
  if (loaded.svg.empty()) loaded.size = loaded.bitmap.size();
  if (loaded.size.x > 0 && loaded.size.y > 0) return loaded;

  trace(EventKind::log, "can't read the picture", name);
  return {};
}

}  // namespace lark
