/*
 * Records births once a frame and works out the rest at drawing. onAfterFrame drops births that
 * are too old, then has emit store a time, a seed and a placement for new ones. drawOne rolls the
 * same numbers from the seed at each draw and combines them with the age, so a particle keeps its
 * path, size and colour without their being stored.
 */
#include "platform/render/particles.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "platform/render/painter.h"
#include "platform/scene/schema.h"
#include "platform/system/clock.h"

namespace lark {
namespace {

constexpr std::size_t kMostAlive = 2000;

// A particle's own dice, so that a new effect never changes how a seeded game plays.
struct Dice {
  std::uint32_t state;

  std::uint32_t next() {
    std::uint32_t bits = state += 0x9e3779b9;
    bits = (bits ^ bits >> 16) * 0x85ebca6b;
    bits = (bits ^ bits >> 13) * 0xc2b2ae35;
    return bits ^ bits >> 16;
  }
  float within(Vec2 range) { return glm::mix(range.x, range.y, (next() >> 8) * 0x1p-24f); }
  float around(float middle, float width) { return middle + within({-width / 2, width / 2}); }
};

}  // namespace

void Particles::describe(Schema& s) {
  Graphic::describe(s);
  FIELDS(s, picture, additive, burst, rate, duration, playOnEnable, area, local, life, speed, direction, spread,
         gravity, drag, size, endSize, endColor, colors, startRotation, spin, aligned);
  METHODS(s, play, stop, clear, isPlaying);
}

// The burst waits for the end of the frame, by when whoever spawned the object has placed it.
void Particles::play() {
  playing_ = burstOwed_ = true;
  played_ = owed_ = 0;
}

void Particles::onEnable() {
  clear();
  playing_ = burstOwed_ = false;
  if (playOnEnable) play();
}

void Particles::onAfterFrame(float dt) {
  const double now = gameClock().now();
  const double tooOld = now - std::max(life.x, life.y);
  // A particle's own life comes out of its seed in drawOne, so births are kept for the longer end
  // of the range: 2 seconds for {0.5, 2}. drawOne skips those that ended sooner.
  births_.erase(births_.begin(), std::ranges::find_if(births_, [&](const Birth& b) { return b.time > tooOld; }));

  if (std::exchange(burstOwed_, false)) {
    for (int i = 0; i < burst; ++i) emit(now);
  }
  if (!playing_) return;
  // Births are spread back over the frame. With a rate of 100, a dt of 0.035 and nothing carried
  // in, they lie 0.025, 0.015 and 0.005 seconds back, and 0.5 is carried over.
  for (owed_ += rate * dt; owed_ >= 1; --owed_) emit(now - (owed_ - 1) / rate);
  played_ += dt;
  if (duration > 0 && played_ >= duration) stop();
}

void Particles::emit(double time) {
  if (births_.size() >= kMostAlive) return;
  const Placement& place = object().placement();
  const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
  const std::uint32_t first = bits(static_cast<float>(time)) ^ bits(place.origin.x + 7 * place.origin.y + speed.y) << 3;
  // The complement keeps a seed from equalling the first number that the particle before it rolls
  // in drawOne.
  births_.push_back({time, Dice{births_.empty() ? first : ~births_.back().seed}.next(), place});
}

void Particles::draw(Painter& painter) const {
  const Placement here = painter.state.placement;
  for (const Birth& birth : births_) drawOne(painter, birth, local ? here : birth.place);
}

// One at its largest, as it is born: smaller sizes are made from then on while it shows.
void Particles::warm(Painter& painter) const {
  const std::string_view name = picture ? std::string_view(picture.name) : kDotPicture;
  const Vec2 shape = painter.pictureSize(name);
  painter.picture(name, Area::around({0, 0}, shape * std::max(size.x, size.y) / shape.y), {.additive = additive});
}

void Particles::drawOne(Painter& painter, const Birth& birth, const Placement& place) const {
  // The order of the rolls matters: one put in between changes the values after it.
  Dice dice{birth.seed};
  const float age = static_cast<float>(gameClock().now() - birth.time);
  const float lived = age / dice.within(life);
  // Put this way round, it also catches the NaN of 0 / 0, from a life and an age of 0.
  if (!(lived < 1)) return;

  const float heading = dice.around(direction, spread);
  // The decaying speed summed over the age: a speed of 2 with a drag of 1 gives about 1.26 after a
  // second.
  const float flown = dice.within(speed) * (drag > 0 ? -std::expm1(-drag * age) / drag : age);
  const Vec3 born{dice.around(0, area.x), dice.around(0, area.y), 0};
  float turn = dice.within(startRotation) + (aligned ? heading : 0);
  turn += dice.within(spin) * age;
  const Pose pose{born + turnAboutZ(heading) * Vec3(flown, 0, 0), turnAboutZ(turn)};
  painter.state.placement = place.child(pose);
  // Taken off after the pose is placed, so the fall is along y however the object is turned.
  painter.state.placement.origin.y -= gravity * age * age / 2 * glm::length(place.y);

  const std::string_view name = picture ? std::string_view(picture.name) : kDotPicture;
  const Vec2 shape = painter.pictureSize(name);
  const float height = dice.within(size) * glm::mix(1.0f, endSize, lived);
  const Color own = colors.empty() ? Color{} : colors[dice.next() % colors.size()];
  // Squared, so that it keeps its colour for most of its life.
  painter.picture(name, Area::around({0, 0}, shape * height / shape.y),
                  {own * mix({}, endColor, lived * lived), additive});
}

}  // namespace lark
