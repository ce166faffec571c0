/*
 * Puts pooled monsters on the points of a formation, and drives a prop that strikes random poses
 * for a limited time. In Group_PoolIns the start flag, raised on enabling, makes the next frame
 * take back the last round and spawn a new one. In Group_jielv, bool_kuai passes between onFrame,
 * which starts a pose, and IE_di, which raises it again when the pose is over.
 */
#include "stage/formation.h"

#include <utility>

#include "platform/animation/animator.h"
#include "platform/script.h"

namespace lark {
namespace {

struct PropPose {
  const char* trigger;
  float seconds;
};

constexpr PropPose kPoses[] = {{"Idle", 2.33}, {"to3", 6}, {"to4", 4}, {"to5", 3.5}, {"to6", 3.5}, {"to7", 3}};
constexpr float kPropLingers = 10;

}  // namespace

void Group_PoolIns::describe(Schema& s) {
  for (int number = 1; Member & member : members) {
    s.field(numbered("Monster##", number), member.monster);
    s.field(numbered("Dian##", number), member.point);
    s.field(numbered("SaveMonster##", number++), member.spawned);
  }
  FIELDS(s, CanDead, DelTime, start);
  METHODS(s, InsMonster);
}

void Group_PoolIns::onFrame(float /*dt*/) {
  if (!std::exchange(start, false)) return;
  // Must come before InsMonster, which overwrites the handles and lives that identify the last
  // round's monsters.
  returnLastMonsters();
  InsMonster();
  if (CanDead) despawnAfter(object(), DelTime);
}

// One that the pool has handed out again since then is someone else's.
void Group_PoolIns::returnLastMonsters() {
  for (const Member& member : members) {
    if (member.spawned && member.spawned->life() == member.life) despawn(member.spawned);
  }
}

void Group_PoolIns::InsMonster() {
  for (Member& member : members) {
    if (!member.monster) continue;
    member.spawned = spawnUnder(member.monster, member.point);
    member.life = member.spawned->life();
  }
}

void Group_jielv::describe(Schema& s) { FIELDS(s, DelTime, death, di, kuai, bool_kuai, kuaiNum); }

void Group_jielv::onFrame(float dt) {
  // A pose that ends after the prop's death may still raise bool_kuai, but this return keeps a new
  // one from starting.
  if (death) return;
  if ((DelTime -= dt) <= 0) {
    death = true;
    di->trigger("Dead");
    kuai->trigger("Dead");
    object().destroyAfter(kPropLingers);
  } else if (std::exchange(bool_kuai, false)) {
    kuaiNum = randomInt(0, std::size(kPoses));
    startSequence(IE_di());
  }
}

Sequence Group_jielv::IE_di() {
  kuai->trigger(kPoses[kuaiNum].trigger);
  co_await Wait{kPoses[kuaiNum].seconds};
  bool_kuai = true;
}

}  // namespace lark
