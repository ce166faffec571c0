// Chapter 1: Larkspur Meadow.

#include <utility>

#include "core/game.h"
#include "stage/chapters.h"
#include "stage/group_unit.h"
#include "stage/tutorial.h"
#include "stage/warm_up.h"

namespace lark {
namespace {

using enum BossFlag;
using enum Slot;
using enum Timer;

// Morning Meadow
void StartBG01_1(Timeline& t) {
  // The templates come back in the order of the names, so each binding goes by position. The call
  // stands before the held check and thus runs in held frames too.
  const auto [meadow, lane, laneWaves] = t.warm("BG/S_BG01_1", "BG/N_BG01_2", "BG/N_BG01_1_Trap01");
  if (t.held()) return;
  runTutorial(t.director);

  if (t.due(bg1)) {
    t.camera(Framing::Stage);
    t.bringOn(bg_Save01_1, meadow, "bgm_01_1");
    t.pauseKinds();
  }
  t.superMonster("Monster/SupMonster_maotuan");

  // A reference, so that clearing it below changes the director's own flag. Until the flag is
  // raised, bg2 is not even asked about.
  bool& superMonsterDead = t.director.superMonsterDead[0];
  if (!superMonsterDead) return;
  if (t.due(bg2)) {
    t.setFree(t[bg_Save01_1]);
    // With the flag down again, the next frames end at the check above and do not come back to
    // this step.
    superMonsterDead = false;
    t.music("bgm_01_3");
    t.spawn(lane);
    t[bg_Save01_2] = t.spawn(laneWaves);
  }
}

// Catnap Orchard
void StartBG01_2(Timeline& t) {
  const auto [orchard, orchardWaves, yard, treetops, yardWaves] =
      t.warm("BG/S_BG01_2", "BG/S_BG01_2_Trap01", "BG/S_BG01_2_2", "BG/N_BG01_2_Trap02", "BG/N_BG01_2_Trap03");
  if (t.held()) return;

  if (t.due(bg1)) {
    t.camera(Framing::Stage);
    t.bringOn(bg_Save01_1, orchard, "bgm_01_1");
    t[bg_Save01_2] = t.spawn(orchardWaves);
    t.pauseKinds();
  }
  // Works on the pieces that bg1 left in bg_Save01_1 and bg_Save01_2, so it relies on that step
  // having run.
  if (t.due(bg2)) {
    t[bg_Save01_3] = t.spawn(treetops);
    t.animate(t[bg_Save01_1], "BgAni_ToEnd");
    t.destroy(t[bg_Save01_2], 15);
    t.destroy(t[bg_Save01_1], 15);
    t.resumeKind(1, 4);
    t.resumeKind(2, 6);
  }
  if (t.due(bg3)) {
    t[bg_Save02_1] = t.spawn(yard);
    t.spawn(yardWaves);
    t.destroy(t[bg_Save01_3], 12);
    t.pauseKinds();
  }
}

// Whispering Wood
void StartBG01_3(Timeline& t) {
  const auto [wood, firstWaves, middleWaves, lastWaves] =
      t.warm("BG/N_BG01_3_2", "BG/S_BG01_3_Trap01", "BG/S_BG01_3_Trap02", "BG/N_BG01_3_Trap03");
  // Stands ahead of the held check, so that the formation is made ready even if the stage opens
  // held.
  if (t.opening()) {
    t.director.warmFormations[0] = warmUp((*game().groupUnit)[Formation::group1_01]);
    // He comes after the owl, when the stage is no longer opening.
    warmPicturesOf(loadTemplate("Monster/SupMonster_maotuan02"), Needed::later);
  }
  if (t.held()) return;

  if (t.due(bg1)) {
    t.camera(Framing::Stage);
    t.bringOn(bg_Save01_1, wood, "bgm_01_1");
    t.spawn(firstWaves);
    t.pauseKinds();
  }
  // The owl opens this stage.
  if (t.dead(boss1_1death)) {
    // Asked in every frame that gets here, while the kinds are paused only in one where it returns
    // true.
    if (t.superMonster("Monster/SupMonster_maotuan02")) t.pauseKinds();
    if (t.due(bg2)) {
      t.camera(Framing::Stage);
      t.bringOn(bg_Save01_2, middleWaves, "bgm_01_3");
    }
    if (t.due(bg3)) {
      t.camera(Framing::Stage);
      // This slot was filled by bg2, so that step has to come first.
      t.destroy(t[bg_Save01_2], 8);
      t.spawn(lastWaves);
      t.music("bgm_01_3");
      t.pauseKinds();
    }
  }
  // Nobody has died here: the boss scheduler raises this flag when the ghost is near.
  if (std::exchange(t.director.bossDeaths[boss1_2death], false)) t.animate(t[bg_Save01_1], "BgAni_1To2");
}

}  // namespace

// scriptOf picks from this by (stage - 1) % 3, so the scripts must stand in the order of their
// stages.
const Chapter kChapter1{StartBG01_1, StartBG01_2, StartBG01_3};

}  // namespace lark
