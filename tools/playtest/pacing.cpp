/*
 * Turns a series of looks at a battle into stretches of time. Each observe covers the time since
 * the one before, so now must not run backwards. Quiet and excused time are gathered apart, and
 * quietStretches subtracts one from the other only when asked.
 */
#include "playtest/pacing.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "playtest/pilot/sight.h"

namespace lark {
namespace {

constexpr double kWaitForABoss = 15;

void extend(std::vector<Stretch>& stretches, Stretch more) {
  if (stretches.empty() || stretches.back().to != more.from) return stretches.push_back(more);
  stretches.back().to = more.to;
}

// A cut inside a stretch leaves both ends: {0, 10} without {4, 6} gives {0, 4} and {6, 10}.
std::vector<Stretch> without(const std::vector<Stretch>& stretches, Stretch cut) {
  std::vector<Stretch> left;
  for (const Stretch& each : stretches) {
    if (each.from < cut.from) left.push_back({each.from, std::min(each.to, cut.from)});
    if (each.to > cut.to) left.push_back({std::max(each.from, cut.to), each.to});
  }
  return left;
}

// An object that is still active counts as beaten once its death flag is set, since natureOf then
// stops calling it a boss.
bool isBeaten(const Ref<Collider>& boss) { return !boss || !boss->object().isActive() || !natureOf(*boss).boss; }

}  // namespace

void Pacing::observe(const Sight& sight, double now) {
  const Stretch sinceLast{lastSeen_, now};
  lastSeen_ = now;
  if (std::ranges::none_of(sight.things(), &Thing::foe)) extend(quiet_, sinceLast);
  if (std::ranges::any_of(sight.things(), &Thing::door)) extend(excused_, sinceLast);

  std::erase_if(bosses_, isBeaten);
  for (const Thing& thing : sight.things()) {
    if (!thing.boss || std::ranges::find(bosses_, thing.collider) != bosses_.end()) continue;
    bosses_.push_back(thing.collider);
    excused_.push_back({now - kWaitForABoss, now});
  }
  if (bosses_.empty()) return;
  bossSeconds_ += sinceLast.seconds();
  lastBossTime_ = now;
}

void Pacing::excuseTimeAfterLastBoss() {
  if (bossSeconds_ > 0) excused_.push_back({lastBossTime_, lastSeen_});
}

std::vector<Stretch> Pacing::quietStretches() const {
  std::vector<Stretch> stretches = quiet_;
  for (const Stretch& cut : excused_) stretches = without(stretches, cut);
  return stretches;
}

}  // namespace lark
