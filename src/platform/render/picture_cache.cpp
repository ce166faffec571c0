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

#ifdef __linux__
#include <malloc.h>
#endif

#include "platform/assets/asset_library.h"
#include "platform/assets/asset_names.h"
#include "platform/assets/templates.h"
#include "platform/render/painter.h"
#include "platform/system/cores.h"
#include "platform/system/log.h"

namespace lark {
namespace {

constexpr float kSmallest = 8;
// Small things are rasterised larger than they are shown, which keeps them crisp between pixels and when turned.
constexpr float kOversampledUpTo = 400, kOversampling = 1.4f;
// In frames, a few minutes: what is got ready for a later part of a stage waits that long without being let go.
constexpr std::uint64_t kAwaitedFor = 5 * 60 * 60;
// In bytes: a bitmap of about 360 x 360 pixels.
constexpr int kOwnPagesFrom = 512 * 1024;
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

SDL_Surface* rasterise(const std::string& svg, int width) {
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (!stream) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, 0);
  SDL_RWclose(stream);
  return surface;
}

}  // namespace

// Threads, one for each core that the process may run on, that make bitmaps: those that the latest frame asked for
// first, for what was asked for last is the nearest to being shown. A frame that needs a bitmap whose turn has not come
// makes it itself, rather than wait behind the others.
class PictureCache::Workers {
 public:
  Workers() {
    for (int i = 0; i < usableCores(); ++i) threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
  }
  ~Workers() {
    for (std::jthread& thread : threads_) thread.request_stop();
  }

  // Those of a later batch go ahead of those of earlier ones, and those of `kAtOnce` ahead of all.
  static constexpr std::uint64_t kAtOnce = UINT64_MAX;
  std::future<Bitmap> add(const Key& key, std::function<Bitmap()> make, std::uint64_t batch) {
    Task task{key, batch, std::packaged_task<Bitmap()>(std::move(make))};
    std::future<Bitmap> made = task.make.get_future();
    {
      const std::lock_guard lock(mutex_);
      const auto later = std::ranges::find_if(tasks_, [&](const Task& each) { return each.batch < batch; });
      tasks_.insert(later, std::move(task));
    }
    wake_.notify_one();
    return made;
  }

  // Moves it up to that batch, if no worker has begun it.
  void raise(const Key& key, std::uint64_t batch) {
    const std::lock_guard lock(mutex_);
    const auto waiting = std::ranges::find(tasks_, key, &Task::key);
    if (waiting == tasks_.end() || waiting->batch >= batch) return;
    Task task = std::move(*waiting);
    tasks_.erase(waiting);
    task.batch = batch;
    tasks_.insert(std::ranges::find_if(tasks_, [&](const Task& each) { return each.batch < batch; }), std::move(task));
  }

  // Makes it on this thread if no worker has begun it.
  void hurry(const Key& key) {
    std::packaged_task<Bitmap()> task;
    {
      const std::lock_guard lock(mutex_);
      const auto waiting = std::ranges::find(tasks_, key, &Task::key);
      if (waiting == tasks_.end()) return;
      task = std::move(waiting->make);
      tasks_.erase(waiting);
    }
    task();
  }

 private:
  void work(const std::stop_token& stop) {
    while (true) {
      std::packaged_task<Bitmap()> task;
      {
        std::unique_lock lock(mutex_);
        if (!wake_.wait(lock, stop, [&] { return !tasks_.empty(); })) return;
        task = std::move(tasks_.front().make);
        tasks_.pop_front();
      }
      task();
    }
  }

  struct Task {
    Key key;
    std::uint64_t batch;
    std::packaged_task<Bitmap()> make;
  };

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Task> tasks_;
  // Last, so that the threads stop before what they use goes.
  std::vector<std::jthread> threads_;
};

PictureCache::PictureCache() {
#ifdef __linux__
  // Bitmaps come and go in every size: each from the system, or what they leave would stay with the process.
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}
PictureCache::~PictureCache() = default;

int PictureCache::bucketFor(float pixels) {
  const float wanted = std::max(pixels, std::min(pixels, kOversampledUpTo) * kOversampling);
  const float halfOctaves = std::ceil(2 * std::log2(std::max(1.0f, wanted / kSmallest)));
  return static_cast<int>(std::min(kLargest, kSmallest * std::exp2(halfOctaves / 2)));
}

int PictureCache::bucketWithin(float pixels) {
  const float halfOctaves = std::floor(2 * std::log2(std::max(1.0f, pixels / kSmallest)));
  return static_cast<int>(std::min(kLargest, kSmallest * std::exp2(halfOctaves / 2)));
}

template <class Make>
Bitmap& PictureCache::cached(const Key& key, Make make, bool shown) {
  auto entry = entries_.find(key);
  if (entry == entries_.end()) {
    entry = entries_.emplace(key, Entry{make()}).first;
    pixelCount_ += entry->second.bitmap.pixels.size();
  }
  entry->second.lastUse = frame_;
  entry->second.awaited = !shown;
  return entry->second.bitmap;
}

Bitmap& PictureCache::picture(std::string_view name, float scale, float outline) {
  const Source& from = source(name);
  const float longer = std::max(from.size.x, from.size.y);
  int length = std::min(bucketFor(longer * scale), longest);
  // Enlarging pixels adds nothing, unless they are to get a sharp outline.
  if (from.svg.empty() && outline <= 0) length = std::min(length, static_cast<int>(longer));
  const int steps = static_cast<int>(std::ceil(std::clamp(outline, 0.0f, 0.25f) * kOutlineSteps));

  const Key key{&from, Face::Latin, 0, length, steps};
  const auto make = [&from, length, longer, steps] {
    const int width = std::max(1, static_cast<int>(std::lround(from.size.x * length / longer)));
    // Rounded down: a row that is only partly covered would be a seam between tiles.
    const int height = std::max(1, static_cast<int>(from.size.y * width / from.size.x + 0.01f));
    if (steps > 0) {
      Bitmap shape = from.svg.empty() ? resized(from.bitmap, width, height)
                                      : takeSurface(rasterise(from.svg, width), width, height, 0);
      return keptWhereItShows(outlined(shape, steps * length / kOutlineSteps, kInk));
    }
    return keptWhereItShows(from.svg.empty() ? withMargin(resized(from.bitmap, width, height), 1)
                                             : takeSurface(rasterise(from.svg, width), width, height, 1));
  };

  if (entries_.contains(key)) return cached(key, make, !warming);
  const auto queued = resizing_.find(key);
  const bool known = queued != resizing_.end();
  if (warming && longer * scale > largestWarmed) {
    ++oversized;
    return clear_;
  }
  if (resizesInBackground && warming) {
    if (known) {
      workers().raise(key, warmBatch);
    } else {
      resizing_.emplace(key, workers().add(key, make, warmBatch));
    }
    return clear_;
  }
  if (Entry* standIn = resizesInBackground ? otherSizeOf(key) : nullptr) {
    if (!known) resizing_.emplace(key, workers().add(key, make, Workers::kAtOnce));
    standIn->lastUse = frame_;
    standIn->awaited = false;
    return standIn->bitmap;
  }
  const bool gathers = gathering && resizesInBackground;
  if (gathers && std::ranges::count(missing_, key) > 0) return clear_;
  if (onRasterise) onRasterise(name);
  if (gathers) {
    if (!known) resizing_.emplace(key, workers().add(key, make, Workers::kAtOnce));
    missing_.push_back(key);
    return clear_;
  }
  if (!known) return cached(key, make);
  return takeWhenMade(key);
}

bool PictureCache::waitForMissing() {
  if (missing_.empty()) return false;
  // The workers take from the front what this thread has not begun yet.
  for (const Key& key : missing_) workers().hurry(key);
  for (const Key& key : std::exchange(missing_, {})) {
    if (resizing_.contains(key)) takeWhenMade(key);
  }
  return true;
}

Bitmap& PictureCache::takeWhenMade(const Key& key) {
  const auto queued = resizing_.find(key);
  workers().hurry(key);
  const auto made = [&] { return queued->second.get(); };
  Bitmap& ready = cached(key, made);
  resizing_.erase(queued);
  return ready;
}

PictureCache::Workers& PictureCache::workers() {
  if (!workers_) workers_ = std::make_unique<Workers>();
  return *workers_;
}

// Of the same picture, the next larger, or else the next smaller; with the same outline if there is one.
PictureCache::Entry* PictureCache::otherSizeOf(const Key& key) {
  const auto& [source, face, code, length, steps] = key;
  Entry* best = nullptr;
  std::tuple<bool, bool, int> bestRank;
  for (auto each = entries_.lower_bound({source, face, code, 0, 0}); each != entries_.end(); ++each) {
    const auto& [eachSource, eachFace, eachCode, eachLength, eachSteps] = each->first;
    if (eachSource != source || eachFace != face || eachCode != code) break;
    // Best with the same outline, then larger rather than smaller, then nearer in size.
    const std::tuple rank{eachSteps != steps, eachLength < length, std::abs(eachLength - length)};
    if (!best || rank < bestRank) {
      best = &each->second;
      bestRank = rank;
    }
  }
  return best;
}

bool PictureCache::isSolid(std::string_view name) {
  const Entry* made = otherSizeOf({&source(name), Face::Latin, 0, 0, 0});
  return made && made->bitmap.solid;
}

Bitmap& PictureCache::glyph(const Glyph& glyph, int pixelsPerEm, float spread) {
  const int steps = static_cast<int>(std::ceil(std::clamp(spread, 0.0f, 0.5f) * kOutlineSteps));
  const auto make = [&] {
    const Bitmap shape = fonts.render(glyph, pixelsPerEm);
    return steps > 0 ? silhouette(shape, steps * pixelsPerEm / kOutlineSteps) : withMargin(shape, 1);
  };
  return cached({nullptr, glyph.face, glyph.code, pixelsPerEm, steps}, make);
}

void PictureCache::endFrame() {
  for (auto each = resizing_.begin(); each != resizing_.end();) {
    const auto& [key, bitmap] = *each;
    const bool ready = bitmap.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    const auto made = [&] { return each->second.get(); };
    if (ready) cached(key, made, false);
    each = ready ? resizing_.erase(each) : std::next(each);
  }
  // Of what this frame does not use, what costs most for how long it has not been used: a small picture may soon come
  // again, and is cheap to keep. What was got ready to be shown counts as unused only after a while.
  const auto cost = [&](const auto& each) {
    const Entry& entry = each.second;
    const std::uint64_t unused = frame_ - entry.lastUse, grace = entry.awaited ? kAwaitedFor : 0;
    return unused <= grace ? 0 : static_cast<double>(unused - grace) * entry.bitmap.pixels.size();
  };
  while (pixelCount_ > pixelBudget) {
    const auto costliest = std::ranges::max_element(entries_, {}, cost);
    if (cost(*costliest) == 0) break;
    pixelCount_ -= costliest->second.bitmap.pixels.size();
    entries_.erase(costliest);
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
    if (loaded.size.x <= 0 || loaded.size.y <= 0) loaded.size = takeSurface(rasterise(loaded.svg, 0)).size();
  } else {
    loaded.bitmap = takeSurface(IMG_Load(file.c_str()));
  }
  if (loaded.svg.empty()) loaded.size = loaded.bitmap.size();
  if (loaded.size.x > 0 && loaded.size.y > 0) return loaded;

  trace(EventKind::log, "can't read the picture", name);
  return {};
}

}  // namespace lark
