// Chapter 3: Reed River.

#include <utility>

#include "bosses/brain/boss_unit.h"
#include "stage/chapters.h"

namespace lark {
namespace {

using enum BossFlag;
using enum BossTimer;
using enum Slot;
using enum Timer;

// Crocodile Shallows
void StartBG03_1(Timeline& t) {
  const auto [shallows, bank, lastWaves, shallowsWaves] =
      t.warm("BG/N_BG03_1", "BG/S_BG03_1_Trap01New", "BG/N_BG03_1_Trap02", "BG/S_BG03_1_Trap01_2");
  if (t.held()) return;

  if (t.due(bg1)) {
    t.camera(Framing::Stage);
    t.bringOn(bg_Save03_1, bank, "BGM_n_02");
    t.pauseKinds();
  }
  if (t.due(bg2)) {
    t.camera(Framing::Stage);
    t[bg_Save03_2] = t.spawn(shallows);
    t[bg_Save02_1] = t.spawn(shallowsWaves);
  }
  if (t.due(bg3)) {
    t.camera(Framing::Stage);
    t[bg_Save03_3] = t.spawn(lastWaves);
  }
  // This ending hangs on the boss's fire timer instead of a stage timer. It stops the waves from
  // bg3 and plays the backdrop from bg2 to its end, so both slots have to be filled by then.
  if (t.bossWithin(4, Level3_1__Boss01fireTimer)) {
    t.pauseKinds();
    t.stop(t[bg_Save03_3]);
    t.animate(t[bg_Save03_2], "BgAni_ToEnd");
  }
}

// Lily Falls
void StartBG03_2(Timeline& t) {
  const auto [river, pondWaves, fallsWaves, lastFalls, poolWaves] =
      t.warm("BG/N_BG03_2", "BG/N_BG03_2_Trap01", "BG/N_BG03_2_Trap02", "BG/N_BG03_2_Trap03", "BG/N_BG03_2_Trap04");
  if (t.held()) return;

  if (t.due(bg1)) {
    t.camera(Framing::Stage);
    t.bringOn(bg_Save03_2, river, "bgm_k2");
    // The three delays count from this step, so 6, 66 and 130 leave gaps of 60 and 64 between the
    // waves.
    t.spawnAfter({{6, pondWaves}, {66, fallsWaves}, {130, lastFalls}});
  }
  if (t.due(bg2)) {
    t.music("bgm_01_3");
    t.animate(t[bg_Save03_2], "BgAni_ToEnd");
    t.spawn(poolWaves);
  }
}

// Duck King's Rain
void StartBG03_3(Timeline& t) {
  const auto [river, firstWaves, netWaves, escortWaves, floodWaves] =
      t.warm("BG/N_BG03_3", "BG/N_BG03_3_Trap01", "BG/N_BG03_3_Trap02", "BG/N_BG03_3_Trap03", "BG/S_BG03_3_Trap04");

  // Being held stops just these two steps. What follows waits for the boss's death and doesn't ask
  // whether the stage is held.
  if (!t.held()) {
    if (t.due(bg1)) {
      t.camera(Framing::Stage);
      t.bringOn(bg_Save03_1, river, "BGM_n_02");
      t.spawn(firstWaves);
      t.pauseKinds({1});
    }
    if (t.due(bg2)) {
      t.camera(Framing::Stage);
      t.bringOn(bg_Save03_2, netWaves, "BGM_n_02");
    }
  }

  // The big fish opens this stage.
  if (!t.dead(boss3_2death)) return;
  if (t.due(bg3)) {
    t.camera(Framing::Stage);
    t.bringOn(bg_Save03_3, escortWaves, "BGM_n_02");
  }
  if (t.due(bg4)) {
    t.camera(Framing::Stage);
    t.bringOn(bg_Save02_1, floodWaves, "bgm_k2");
    t.pauseKinds();
    t.animate(t[bg_Save03_1], "BgAni_1To2");
  }
  // The order of the two tests matters: the flag is spent only once the timer is in range. Turned
  // round, the first call to get here would clear it and the change would be lost.
  if (t.bossWithin(8, Level3_3__Boss03fireTimer) && std::exchange(t.director.bg3_3BgAniStart1, false)) {
    t.pauseKinds();
    // bg4 switched this animation on, so it is switched off before the way back is started.
    t.animate(t[bg_Save03_1], "BgAni_1To2", false);
    t.animate(t[bg_Save03_1], "BgAni_2To1");
  }
  // The same one-shot pattern for the end. It stands below the step at 8, so if one call finds
  // both due, the backdrop still gets 2To1 before ToEnd.
  if (t.bossWithin(2, Level3_3__Boss03fireTimer) && std::exchange(t.director.bg3_3BgAniStart2, false)) {
    t.animate(t[bg_Save03_1], "BgAni_2To1", false);
    t.animate(t[bg_Save03_1], "BgAni_ToEnd");
  }
}

}  // namespace

const Chapter kChapter3{StartBG03_1, StartBG03_2, StartBG03_3};

}  // namespace lark
