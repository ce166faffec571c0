/*
 * Plays a timed script of monster formations for a stage. BirthPoint_Group_start takes the stage
 * id and starts run as a coroutine, which picks the script; play then warms the pool if that is
 * still due and walks through the cues, waiting out the gap before each one until spawnFormation
 * puts it under this object. Stage 1 splits its script in two around a tutorial. GroupID and
 * GroupStart have to be set before the start, and startPool keeps the warm-up to one play until
 * DeletPool raises it again.
 */
#include "stage/group_unit.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/game.h"
#include "stage/warm_up.h"

namespace lark {

struct GroupScript {
  struct Cue {
    // Cues must stand in rising order, since play waits for the difference from the one before.
    float second;  // From the start of the script.
    Formation formation;
    float lift = 0;
  };

  // What the pool gets copies of. The longest list below has six entries, and warmFormations_ has
  // room for ten.
  std::vector<Formation> warmUp;
  std::vector<Cue> cues;
};

namespace {

using enum Formation;

// The first stage makes room for its lesson between these two.
const GroupScript kBeforeTheLesson{{group1_01, group1_02, group1_03, group1_01},
                                   {{8, group1_01}, {11, group1_01, -1}, {14, group1_02, 0.5}}};
// The warm-up is empty because the first half has already spent startPool.
const GroupScript kAfterTheLesson{{},
                                  {{3, group1_01, -0.5},
                                   {6, group1_03},
                                   {9, group1_01},
                                   {12, group1_02, 0.5},
                                   {16, group1_02},
                                   {21, group1_01},
                                   {25, group1_02},
                                   {29, group1_03}}};
constexpr Vec3 kTeachingMonsterShift{6.23f, 0, 0};

// From stage 1-2 to the first ending.
const GroupScript kStoryScripts[kFirstEndingStage - 1] = {
    {{group1_04, group1_03, group1_02, group1_01}, {{8, group1_04}}},
    {{group1_03, group1_02}, {{5, group1_02}, {42, group1_03}, {46, group1_02}}},
    // 2-1
    {{group2_01, group2_04, group2_05}, {{5, group2_01}}},
    {{group2_02, group2_04, group2_05}, {{5, group2_02}, {53, group2_01}, {55, group2_02}}},
    {{group2_02, group2_03}, {{5, group2_02}}},
    // 3-1
    {{group3_04}, {{59, group3_04}}},
    {{group3_01, group3_02, group3_03}, {{5, group3_01}, {115, group3_03}, {120, group3_02}, {125, group3_01}}},
    {{group3_02, group1_05, group1_04, group3_01, group3_04, group3_05},
     {{5, group3_01}, {80, group3_04}, {85, group3_05}, {90, group3_02}}},
    // 4-1
    {{group4_01, group4_02, group3_04, group3_05}, {{60, group4_01}}},
    {{group4_02, group4_01, group3_04, group3_05}, {{5, group4_02}, {8, group4_01}, {12, group4_02}}},
    {{group1_01}, {{8, group1_01}}},
    // 5-1
    {{group1_05}, {{75, group2_01}}},
    {{group5_01}, {{5, group5_01}}},
    {{group1_01, group1_02, group1_03, group2_03}, {{5, group1_01}}},
};

// By the rival's level.
const GroupScript kRivalScripts[] = {
    {{group1_01, group1_02, group1_03}, {{10, group1_01}, {20, group1_02}, {30, group1_03}}},
    {{group1_04, group2_01, group2_02}, {{10, group1_04}, {20, group2_01}, {30, group2_02}}},
    {{group3_02, group3_03, group3_04, group3_05},
     {{10, group3_02}, {20, group3_03}, {30, group3_04}, {40, group3_05}}},
    {{group4_01, group4_02, group5_01, group5_02},
     {{10, group4_01}, {20, group4_02}, {30, group5_01}, {40, group5_02}}},
};

}  // namespace

void GroupUnit::describe(Schema& s) {
  // The field takes the enumerator's name, so renaming a Formation renames its field too.
  for (std::size_t i = 0; i < formations_.size(); ++i) s.field(enumName(static_cast<Formation>(i)), formations_[i]);
  s.family("SaveGroup##", warmFormations_);
  FIELDS(s, GroupID, GroupStart, TeachStart, startPool);
  METHODS(s, BirthPoint_Group_start, Stop, DeletAllTest, DeletPool);
}

void GroupUnit::BirthPoint_Group_start() {
  // The id is checked first, so a request without a valid id leaves GroupStart up for a later
  // call.
  if (!isStage(GroupID) || !std::exchange(GroupStart, false)) return;
  // Cancels a script that is still running, so that two don't spawn side by side.
  Stop();
  routine_ = startSequence(run(std::exchange(GroupID, 0)));
}

void GroupUnit::DeletPool() {
  discard(warmFormations_);
  startPool = true;
}

void GroupUnit::spawnFormation(Formation formation, float lift) {
  // A missing formation costs one cue: it is logged, and the script goes on.
  if (!(*this)[formation]) return logLine("no formation is set for " + std::string(enumName(formation)));
  spawnUnder((*this)[formation], object()).moveBy({0, lift, 0});
}

// The single-level run has no formations.
Sequence GroupUnit::run(int stage) {
  const int rivalLevel = game().LokiLV;
  if (stage == 1) {
    co_await playFirstStage();
  } else if (stage <= kFirstEndingStage) {
    // Stage 2 takes index 0, as stage 1 is handled above.
    co_await play(&kStoryScripts[stage - 2]);
  } else if (isStoryStage(stage)) {
    warmPicturesOf((*this)[group1_02]);
    co_await Wait{5};
    if ((*this)[group1_02]) instantiate((*this)[group1_02], object());
  } else if (stage == kRivalStage && rivalLevel >= 1 && rivalLevel <= std::ssize(kRivalScripts)) {
    co_await play(&kRivalScripts[rivalLevel - 1]);
  }
}

// The coroutine keeps this pointer across its waits, so the script has to outlive it; the ones
// here are static constants.
Sequence GroupUnit::play(const GroupScript* script) {
  if (std::exchange(startPool, false)) {
    for (std::size_t i = 0; i < script->warmUp.size(); ++i) {
      if (const ObjectRef source = (*this)[script->warmUp[i]]) warmFormations_[i] = warmUp(source, object());
    }
    // The pool keeps copies of the first few; the pictures of all that come later are got ready too.
    for (const GroupScript::Cue& cue : script->cues) {
      // For instance, a warm-up of group1_05 with a cue for group2_01 gives copies of the first
      // and just the pictures of the second.
      if (std::ranges::count(script->warmUp, cue.formation) == 0) warmPicturesOf((*this)[cue.formation], Needed::later);
    }
  }
  float now = 0;
  for (const GroupScript::Cue& cue : script->cues) {
    // Cues at 8, 11 and 14 give waits of 8, 3 and 3.
    co_await Wait{cue.second - now};
    now = cue.second;
    spawnFormation(cue.formation, cue.lift);
  }
}

Sequence GroupUnit::playFirstStage() {
  const ObjectRef lesson = loadTemplate("Monster/monster_maotuan_Teach");
  if (game().FirstTeachNum == 0) warmPicturesOf(lesson);
  co_await play(&kBeforeTheLesson);
  // FirstTeachNum is read again after these waits, so if it leaves zero during the 8 seconds, the
  // formation below comes as well.
  if (game().FirstTeachNum == 0) {
    co_await Wait{5};
    spawnUnder(lesson, object()).moveBy(kTeachingMonsterShift);
    co_await Wait{3};
    TeachStart = true;
  }
  // Only a player who is through with the tutorial gets this one.
  if (game().FirstTeachNum != 0) {
    co_await Wait{3};
    spawnFormation(group1_01);
  }
  // The clock starts from zero again. With the tutorial done, the first half ends at 14, the extra
  // formation comes at 17 and this half's first cue at 20.
  co_await play(&kAfterTheLesson);
}

}  // namespace lark
