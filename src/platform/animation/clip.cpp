/*
 * Turns the written form of a clip into flat lists of tracks and cues. ClipParser follows maps,
 * lists and named clips down through addPart, which hands each level a copy of the path, ease,
 * time and repeat that it inherits. On the way it notes the last key, the longest one-off part and
 * the longest period; parse settles the length, looping and spans from these, so that must come
 * after the whole walk.
 */
#include "platform/animation/clip.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/assets/asset_library.h"
#include "platform/scene/field_types.h"
#include "platform/system/strings.h"

namespace lark {
namespace {

constexpr float kDefaultLength = 1;
constexpr int kDeepestNesting = 16;

constexpr std::pair<std::string_view, bool Clip::*> kFlags[] = {
    {"hold", &Clip::hold},   {"final", &Clip::final},     {"finish", &Clip::finish},
    {"start", &Clip::start}, {"ambient", &Clip::ambient},
};
// Keys that addPart reads itself. A new option must be listed here too, or it would be taken for a
// track or a child.
constexpr std::string_view kOptions[] = {"time", "loop",  "ease",   "fade",  "next",    "calls",
                                         "hold", "final", "finish", "start", "ambient", "sounds"};
// In the order of Property, since propertyNamed casts the index. A name that isn't here gives 14,
// one past the end, which is Property::field.
constexpr std::string_view kProperties[] = {"x",      "y",     "z",     "position", "rotation", "scale",  "scaleX",
                                            "scaleY", "color", "alpha", "flash",    "picture",  "active", "collider"};

Property propertyNamed(std::string_view name) {
  return static_cast<Property>(std::ranges::find(kProperties, name) - std::begin(kProperties));
}

std::string below(const std::string& path, std::string_view child) {
  return path.empty() || child.empty() ? path + std::string(child) : fmt::format("{}/{}", path, child);
}

// Flattens a clip and the parts nested in it. An outer option holds over an inner one.
class ClipParser {
 public:
  ClipParser(Clip& clip, Reader& reader) : clip_(clip), reader_(reader) {}

  void parse(const Data& data) {
    addPart(data, {});
    const Data whole = resolved(data);
    const Data& time = whole.isMap() ? whole["time"] : Data();
    if (time && readSeconds(time) < lastKey_) time.fail(fmt::format("the clip has a key at {} s", lastKey_));
    // Without a time the clip lasts to its last key or the end of its longest one-off part: a key
    // at 1.2 and a part of 2 s make 2.
    clip_.length = time ? readSeconds(time) : std::max(lastKey_, longestOnce_);
    if (clip_.length == 0) {
      // Nothing timed comes after 0. Tracks that repeat, with periods of 0.5 and 2 say, make a
      // clip of 2 s that loops unless loop was written as false; a still pose lasts
      // kDefaultLength.
      const bool endless = longestPeriod_ > 0 && onlyRepeats();
      clip_.length = endless ? longestPeriod_ : kDefaultLength;
      if (endless && !clip_.loop) clip_.loop = true;
    }
    clip_.hold |= clip_.final;
    if (clip_.next && clip_.hold) clip_.next.fail("a clip that holds has no next");

    for (Clip::Track& track : clip_.tracks) {
      if (track.frames.period > 0) track.span = track.frames.period;
      if (track.span == 0) track.span = clip_.length;
    }
    // The player walks the cues by index, so they must be in order; those at the same time keep
    // the order they were added in.
    std::ranges::stable_sort(clip_.cues, {}, &Clip::Cue::time);
  }

 private:
  struct Part {
    std::string path;
    Ease ease = Ease::smooth;
    float time = 0;
    bool repeats = false;
    int depth = 0;
  };

  Data resolved(const Data& data) const { return data.kind() == Data::Kind::Text ? reader_.assets.entry(data) : data; }

  bool onlyRepeats() const {
    const auto repeats = [](const Clip::Track& t) { return t.frames.period > 0 || t.frames.keys.size() == 1; };
    return !clip_.hold && !clip_.final && !clip_.next && clip_.cues.empty() &&
           std::ranges::all_of(clip_.tracks, repeats);
  }

  void addPart(const Data& written, Part part) {
    if (part.depth > kDeepestNesting) written.fail("a clip can't be a part of itself");
    const Data data = resolved(written);
    // The items of an outermost list are already one level down, so a loop or time there belongs
    // to the part and not to the clip.
    const bool outermost = part.depth++ == 0;
    if (data.isList()) {
      for (const Data& item : data.items()) addPart(item, part);
      return;
    }

    if (data["ease"]) part.ease = readAs<Ease>(data["ease"], reader_);
    if (outermost) {
      if (data["loop"]) clip_.loop = data["loop"].asBool();
    } else {
      if (data["loop"]) part.repeats = data["loop"].asBool();
      if (data["time"]) part.time = readSeconds(data["time"]);
      if (part.repeats && part.time == 0) data.fail("a part that loops needs a time");
      if (!part.repeats) longestOnce_ = std::max(longestOnce_, part.time);
    }

    for (const auto& [key, value] : data.entries()) {
      if (value && std::ranges::count(kOptions, key.asText()) == 0) addEntry(key, value, part);
    }

    // Comes after the entries, so that what is written here overwrites what the nested parts have
    // set.
    for (const auto& [name, flag] : kFlags) {
      if (data[name]) clip_.*flag = data[name].asBool();
    }
    if (data["fade"]) clip_.fade = data["fade"].asFloat();
    if (data["next"]) clip_.next = data["next"];
    for (const auto& [time, calls] : data["calls"].entries()) {
      if (calls) addCue(time, calls, {});
    }
    for (const auto& [time, sound] : data["sounds"].entries()) {
      if (sound) addCue(time, {}, readAs<SoundName>(sound, reader_).name);
    }
  }

  void addCue(const Data& time, const Data& calls, std::string sound) {
    if (time.asFloat() < 0) time.fail("nothing can come before 0");
    // Counts as a key: a sound at 1.5 s keeps the clip at least that long. The time runs from the
    // clip's start even in a nested part.
    lastKey_ = std::max(lastKey_, time.asFloat());
    clip_.cues.push_back({time.asFloat(), calls, std::move(sound)});
  }

  // The key is "[child.]property", "[child.]Component.field", or a child whose value is a part.
  void addEntry(const Data& key, const Data& value, Part part) {
    std::vector<std::string_view> words = split(key.asText(), ".");
    if (words.empty() || words.size() > 3) key.fail("expected [child.]property or [child.]Component.field");
    // For example, arm.x is a property of the child arm, Boss.speed a field of a component on the
    // object itself, and arm.Boss.speed the same on the child. Three words make a field even if
    // the last is x.
    const Property property = words.size() == 3 ? Property::field : propertyNamed(words.back());
    if (property == Property::field && words.size() == 1) {
      if (!isPart(value)) failUnknownKey(key);
      part.path = below(part.path, words[0]);
      return addPart(value, part);
    }

    Clip::Track track{key, {}, property, {}, {}, Keyframes(value, part.ease, reader_), part.time};
    if (property == Property::field) {
      track.field = words.back();
      words.pop_back();
      track.component = words.back();
    }
    words.pop_back();
    track.path = below(part.path, words.empty() ? "" : words[0]);

    Keyframes& frames = track.frames;
    if (part.repeats && frames.period == 0) frames.period = part.time;
    if (frames.period > 0 && frames.lastTime() > frames.period) value.fail("a key lies beyond the period");
    if (frames.period == 0) lastKey_ = std::max(lastKey_, frames.lastTime());
    longestPeriod_ = std::max(longestPeriod_, frames.period);
    clip_.tracks.push_back(std::move(track));
  }

  static bool isPart(const Data& value) {
    if (value.isList()) return !value.items().empty() && isPart(value.items().front());
    // A map is keyframes if it has "keys" or begins with a number; an empty one is a part.
    if (value.isMap()) return !value["keys"] && (value.entries().empty() || !value.entries().front().key.isNumber());
    return isClipPath(value.asText());
  }

  [[noreturn]] static void failUnknownKey(const Data& key) {
    std::vector<std::string> known(std::begin(kProperties), std::end(kProperties));
    known.insert(known.end(), std::begin(kOptions), std::end(kOptions));
    key.failUnknown("property", known);
  }

  Clip& clip_;
  Reader& reader_;
  float lastKey_ = 0, longestOnce_ = 0, longestPeriod_ = 0;
};

}  // namespace

Clip::Clip(const Data& data, Reader& reader) { ClipParser(*this, reader).parse(data); }

void failUnknownProperty(const Data& name) {
  name.failUnknown("property", std::vector<std::string>(std::begin(kProperties), std::end(kProperties)));
}

}  // namespace lark
