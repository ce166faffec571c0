/*
 * Decides from one look where she should go and which attacks to use. A door comes first, then the
 * thing with the most appeal; a foe is given a place to attack from, anything else is met, and
 * detour may bend the way there. The attacks are judged from where she is now, whatever the goal.
 * The quarry, its hp and the time of the last progress carry over between looks, while pointers to
 * things last only until Sight looks again.
 */
#include "playtest/pilot/tactics.h"

#include <algorithm>
#include <cmath>

#include "platform/system/clock.h"

namespace lark {
namespace {

// Gaps between her and the near side of a target.
constexpr float kShootingRange = 2.8f, kMeleeRange = 0.6f, kTooClose = 0.35f;
// What a swing covers, ahead of her and to either side.
constexpr Vec2 kSwing{1.15f, 0.55f};
constexpr float kShotSpeed = 8, kLongestLead = 0.4f;
constexpr float kTrustInItsCourse = 0.7f;
constexpr float kShotHalfWidth = 0.1f;
// With her back to the edge she has one way fewer to dodge.
constexpr float kRoomBehind = 0.7f;
// After so long without hurting her quarry she tries it another way.
constexpr double kPatience = 3;
constexpr int kCrowd = 3;

bool canBeHurt(const Thing& thing) { return thing.armour == Armour::Soft || thing.armour == Armour::MeleeOnly; }

// The first thing that a shot from there would meet.
const Thing* firstInLine(Vec2 from, const Sight& sight) {
  // Stretches a thin line from there to the right edge of the view. Of the things that overlap it,
  // the one whose left side is farthest left wins; with none the result is null.
  const float half = std::max(sight.view().max.x - from.x, 0.f) / 2;
  const Outline line{.center = from + Vec2{half, 0}, .halfSize = {half, 0}, .radius = kShotHalfWidth};
  const Thing* first = nullptr;
  for (const Thing& thing : sight.things()) {
    if (thing.armour == Armour::Untouched || gapBetween(line, thing.outline).distance > 0) continue;
    if (!first || thing.outline.bounds().min.x < first->outline.bounds().min.x) first = &thing;
  }
  return first;
}

bool isWithinSwing(Vec2 from, const Thing& thing) {
  const Outline swing{.center = from + Vec2{kSwing.x / 2, 0}, .halfSize = {kSwing.x / 2, kSwing.y}};
  return gapBetween(swing, thing.after(0.1f)).distance < 0;
}

// Higher is better, and below 0 is not worth the trip.
float appealOf(const Thing& thing, const Flight& flight) {
  const Bounds box = thing.outline.bounds();
  const Vec2 away = thing.outline.center - flight.position;

  const float outside = std::max(box.min.y - flight.zone.max.y, flight.zone.min.y - box.max.y);
  if (thing.worth > 0) {
    const bool inReach = outside < 0 && box.min.x < flight.zone.max.x && box.max.x > flight.zone.min.x;
    // Health for a wounded heroine has worth 4: at 3 units away it scores 6 + 8 - 3 = 11, while a
    // vital target scores 6 at best.
    return inReach ? 6 + 2 * thing.worth - glm::length(away) : -1;
  }
  if (!canBeHurt(thing) && !thing.vital) return -1;
  if (thing.vital) return (canBeHurt(thing) ? 6 : 4) - std::abs(away.y) * 0.3f - std::max(outside, 0.f);
  if (outside > kShotHalfWidth || box.min.x < flight.position.x + kTooClose) return -1;
  return 5.5f - std::abs(away.y) - away.x * 0.3f;
}

Goal meet(const Thing& thing) { return {thing.outline.center, thing.velocity * 0.5f}; }

Goal waitingPosition(const Flight& flight) {
  return {{glm::mix(flight.zone.min.x, flight.zone.max.x, 0.25f), flight.zone.center().y}};
}

// The planner looks too little ahead to find the way round something tall, so it is sent to the far corner first.
Goal detour(const Goal& goal, const Flight& flight, const Sight& sight) {
  constexpr float kTall = 0.9f, kClearance = 0.35f;
  const Vec2 from = flight.position, to = glm::clamp(goal.position, flight.zone.min, flight.zone.max);
  for (const Thing& thing : sight.things()) {
    const Bounds box = thing.outline.bounds();
    const bool leftward = from.x > box.min.x - flight.radius && to.x < box.min.x - flight.radius;
    const bool rightward = from.x < box.max.x + flight.radius && to.x > box.max.x + flight.radius;
    if (thing.harm == 0 || box.size().y < kTall || !(leftward || rightward)) continue;
    if (to.y > box.max.y || to.y < box.min.y) continue;

    const float above = box.max.y + kClearance, below = box.min.y - kClearance;
    const bool roomAbove = box.max.y + flight.radius < flight.zone.max.y;
    const bool roomBelow = box.min.y - flight.radius > flight.zone.min.y;
    if (!roomAbove && !roomBelow) continue;
    const bool over = roomAbove && (!roomBelow || from.y > box.center().y);
    // With both ways open she takes the side of its middle that she is on. The point lies 0.7 past
    // the far side and 0.35 above or below. Once she has cleared that side, neither leftward nor
    // rightward holds and the real goal comes back.
    return {{leftward ? box.min.x - 2 * kClearance : box.max.x + 2 * kClearance, over ? above : below}};
  }
  return goal;
}

}  // namespace

Intent Tactics::decide(const Flight& flight, const Sight& sight) {
  Intent intent{.goal = waitingPosition(flight)};
  const Thing* door = chooseDoor(sight);
  if (const Thing* chosen = door ? door : choose(flight, sight)) {
    // Has to come before attackPosition, which reads the lastProgress_ that this sets.
    follow(*chosen);
    intent.goal = chosen->foe ? attackPosition(flight, sight, *chosen) : meet(*chosen);
  }
  intent.goal = detour(intent.goal, flight, sight);

  int ahead = 0;
  bool mirrorNear = false;
  for (const Thing& thing : sight.things()) {
    if ((canBeHurt(thing) || thing.golden) && isWithinSwing(flight.position, thing)) intent.melee = true;
    const Bounds box = thing.outline.bounds();
    if (box.max.x < flight.position.x) continue;
    const float aside = std::max(box.min.y - flight.position.y, flight.position.y - box.max.y);
    // Aside is negative when she is level with the thing. A soft vital target then counts as three
    // and reaches kCrowd alone; other soft things less than 1 unit off her height count one each.
    if (thing.armour == Armour::Soft && aside < 1) ahead += thing.vital && aside < 0 ? kCrowd : 1;
    if (thing.armour == Armour::Rebounding && aside < 0.4f) mirrorNear = true;
  }
  const Thing* inLine = firstInLine(flight.position, sight);
  // Near something Rebounding she holds her fire unless the first thing in line is Soft and would
  // take the shot.
  intent.fire = !mirrorNear || (inLine && inLine->armour == Armour::Soft);
  intent.worthASkill = ahead >= kCrowd && !mirrorNear;
  return intent;
}

// Any of them, and it keeps to that one.
const Thing* Tactics::chooseDoor(const Sight& sight) {
  std::vector<const Thing*> doors;
  for (const Thing& thing : sight.things()) {
    if (!thing.door) continue;
    if (thing.collider == quarry_) return &thing;
    doors.push_back(&thing);
  }
  return doors.empty() ? nullptr : doors[whim_() % doors.size()];
}

const Thing* Tactics::choose(const Flight& flight, const Sight& sight) const {
  constexpr float kLoyalty = 0.7f;
  const Thing* best = nullptr;
  // Starting at 0 rules out whatever appealOf turned down, and loyalty is added only above 0 so
  // that it can't bring such a thing back. The bonus keeps her from wavering between targets of
  // nearly equal appeal.
  float highest = 0;
  for (const Thing& thing : sight.things()) {
    float appeal = appealOf(thing, flight);
    if (appeal > 0 && thing.collider == quarry_) appeal += kLoyalty;
    if (appeal <= highest) continue;
    highest = appeal;
    best = &thing;
  }
  // Armour that covers the target has to go first.
  if (!best || !best->vital) return best;
  // Tried from the left edge of the zone, level with the target's middle. Only MeleeOnly cover
  // replaces the target; for Hard cover attackPosition looks for another line.
  const Thing* cover = firstInLine({flight.zone.min.x, best->outline.center.y}, sight);
  return cover && cover->armour == Armour::MeleeOnly ? cover : best;
}

void Tactics::follow(const Thing& chosen) {
  // A new quarry counts as progress, and so does a fall in hp. This has to be compared before the
  // two fields below are overwritten.
  if (chosen.collider != quarry_ || chosen.hp < quarryHp_) lastProgress_ = gameClock().now();
  quarry_ = chosen.collider;
  quarryHp_ = chosen.hp;
}

Goal Tactics::attackPosition(const Flight& flight, const Sight& sight, const Thing& target) const {
  // Alternates for as long as hp doesn't fall: seconds 0 to 3 from a distance, 3 to 6 up close, 6
  // to 9 from a distance again.
  const bool closingIn = static_cast<int>((gameClock().now() - lastProgress_) / kPatience) % 2 == 1;
  const bool melee = target.armour == Armour::MeleeOnly || (closingIn && canBeHurt(target));
  const float nearSide = target.outline.bounds().min.x;
  // Keeps 0.7 of room behind her unless the target is too near the edge for that. With the zone
  // starting at -4, a near side at -2 has her shoot from -3.3, and one at -3 from -3.6.
  const float farthestBack = std::min(flight.zone.min.x + kRoomBehind, nearSide - kMeleeRange);
  float x = std::max(nearSide - (melee ? kMeleeRange : kShootingRange), farthestBack);
  // Small fry come to her.
  if (!melee && !target.vital) x = std::min(x, waitingPosition(flight).position.x);

  // Its middle, or else the line nearest to that in which nothing shields it.
  const float lead = std::clamp((nearSide - flight.position.x) / kShotSpeed, 0.f, kLongestLead);
  const Bounds box = target.outline.bounds();
  const float ahead = target.after(lead).center.y - target.outline.center.y;
  for (const float share : {0.f, 0.2f, -0.2f, 0.45f, -0.45f}) {
    const float y = std::clamp(box.center().y + box.size().y * share, flight.zone.min.y, flight.zone.max.y);
    const Thing* first = firstInLine({x, y}, sight);
    if (first && canBeHurt(*first)) {
      // What is left to the nearer edge: for a box 2 high the leeway is 1 at its middle, 0.6 at a
      // share of 0.2 and 0.1 at 0.45.
      const float leeway = std::max(box.size().y * (0.5f - std::abs(share)), kShotHalfWidth);
      return {{x, y + ahead}, {0, target.velocity.y * kTrustInItsCourse}, leeway};
    }
  }
  return {{x, box.center().y + ahead}};
}

}  // namespace lark
