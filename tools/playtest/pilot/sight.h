#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/physics/collider.h"

namespace lark {

// What becomes of the heroine's shots at a thing.
enum class Armour {
  Untouched,  // They pass it by.
  Soft,
  MeleeOnly,
  Hard,
  Rebounding,
};

// What a player knows about a thing from the look of it.
struct Nature {
  bool foe = false;     // A monster, trap, boss or enemy shot.
  bool boss = false;    // The body of one, or the rival in his own stage.
  bool vital = false;   // The stage does not go on until it is beaten.
  float harm = 0;       // Of touching it: 1 is a hit.
  float worth = 0;      // Of touching it: a pick-up.
  bool door = false;    // To a route of the single-level run.
  bool golden = false;  // A shot that melee turns into skill points.
  Armour armour = Armour::Untouched;
  float hp = 0;

  bool matters() const { return foe || harm > 0 || worth > 0 || door; }
};

Nature natureOf(const Collider& collider);

// She dodges nothing that she has known of for less than this. With her ten looks a second, that is a quarter of one.
inline constexpr float kReactionTime = 0.15f;

// A collider on the screen, and how it was seen to move.
struct Thing : Nature {
  Ref<Collider> collider;
  Outline outline;
  Vec2 velocity{0}, growth{0};
  float spin = 0;    // Radians a second.
  float fall = 0;    // Its downward acceleration.
  float swerve = 0;  // How far its velocity has lately strayed from what was expected, in units a second.
  float age = 0;     // Seconds since it was first seen.

  // Where it will be if it carries on so.
  Outline after(float seconds) const;
};

// The pilot's eyes. Nothing beyond the screen's edge is seen, and speeds come from comparing one look with the last.
class Sight {
 public:
  void look();

  const std::vector<Thing>& things() const { return things_; }
  // The part of the play plane that the screen shows.
  const Bounds& view() const { return view_; }

 private:
  struct Memory {
    std::uint32_t activation;
    Thing thing;
  };

  void notice(Collider& collider, const Nature& nature, float elapsed);

  std::vector<Thing> things_;
  std::unordered_map<const Collider*, Memory> remembered_;
  Bounds view_;
  double lastLook_ = 0;
};

}  // namespace lark
