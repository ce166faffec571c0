#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/asset_names.h"
#include "platform/render/graphic.h"
#include "platform/scene/object.h"

namespace lark {

// Sparks, smoke, rain. Only births are recorded: where a particle is now is worked out when it is drawn, so nothing
// is simulated while nobody looks. A Vec2 that is not a place is a range, from which each particle takes its own value.
class Particles : public Graphic {
 public:
  // A soft dot if there is none.
  PictureName picture;
  bool additive = false;

  int burst = 0;
  // A second.
  float rate = 0;
  // For how long the rate holds; 0 is until it is stopped.
  float duration = 0;
  bool playOnEnable = true;
  // The box around the object in which they are born.
  Vec2 area{0};
  // They move with the object. Otherwise they stay where they were born.
  bool local = false;

  Vec2 life{0.5f};
  Vec2 speed{1};
  // In degrees: they leave within half the spread of the direction.
  float direction = 90, spread = 360;
  float gravity = 0;
  // The rate at which speed is lost: 1 takes about two thirds of it in a second.
  float drag = 0;

  Vec2 size{0.1f};
  // Both multiply what it was born with, by the end of its life.
  float endSize = 1;
  Color endColor{1, 1, 1, 0};
  // Each takes one of these at random.
  std::vector<Color> colors;

  // In degrees, and degrees a second.
  Vec2 startRotation{0}, spin{0};
  // Turns the picture's right side to the way it leaves.
  bool aligned = false;

  void play();
  // Those already born live on.
  void stop() { playing_ = false; }
  void clear() { births_.clear(); }
  bool isPlaying() const { return playing_; }

  void describe(Schema& s) override;
  void onEnable() override;
  void onAfterFrame(float dt) override;
  void draw(Painter& painter) const override;
  void warm(Painter& painter) const override;

 private:
  struct Birth {
    double time;
    std::uint32_t seed;
    Placement place;
  };

  void emit(double time);
  void drawOne(Painter& painter, const Birth& birth, const Placement& place) const;

  std::vector<Birth> births_;
  bool playing_ = false;
  bool burstOwed_ = false;
  float played_ = 0, owed_ = 0;
};

}  // namespace lark
