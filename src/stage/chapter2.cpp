// Chapter 2: Harvest Farm.

#include <utility>

#include "stage/chapters.h"

namespace lark {
namespace {

using enum BossFlag;
using enum Slot;
using enum Timer;

// Balloon Fields
void StartBG02_1(Timeline& t) {
  // This runs before the held check, so the templates are warmed even in a call that then returns
  // without asking about its timers.
  const auto [fields, fieldWaves, fairWaves] = t.warm("BG/N_BG02_1", "BG/N_BG02_1_Trap01", "BG/N_BG02_1_Trap02");
  if (t.held()) return;

  t.superMonster("Monster/SupMonster_zhutouqiangshou");
  if (t.due(bg1)) {
    // The farm's dogs have heard her coming.
    t.soundAfter(1, "se_bg2_gou01");
    t.soundAfter(6, "se_bg2_gou02");
    t.soundAfter(12, "se_bg2_gou03");
    t.soundAfter(15, "se_bg2_gou01");
    t.camera(Framing::Stage);
    t.bringOn(bg_Save01_1, fields, "bgm_k2");
    t.spawnAfter(4, fieldWaves);
    t.pauseKinds();
  }
  if (t.due(bg2)) {
    t.soundAfter(1, "se_bg2_gou01");
    t.camera(Framing::Stage);
    t.spawnAfter(1, fairWaves);
    t.pauseKinds();
    // Needs the backdrop that bg1 put in this slot.
    t.animate(t[bg_Save01_1], "BgAni_ToEnd");
  }
}

// Stove-Warm Barn
void StartBG02_2(Timeline& t) {
  constexpr int kBalloonFields = 4;  // This stage opens on that one's first timer.
  const auto [barn, doorWaves, loftWaves, kitchenWaves] =
      t.warm("BG/N_BG02_2", "BG/N_BG02_2_Trap01", "BG/N_BG02_2_Trap02", "BG/N_BG02_2_Trap04");
  if (t.held()) return;

  t.superMonster("Monster/SupMonster_liudagou");
  if (t.due(bg1, kBalloonFields)) {
    t.camera(Framing::Stage);
    t.bringOn(bg_Save02_1, barn, "bgm_k2");
    // Kept in a slot, unlike the later waves, because the next step has to destroy it.
    t[bg_Save02_2] = t.spawn(doorWaves);
    t.pauseKinds();
  }
  if (t.due(bg1)) {
    t.spawn(loftWaves);
    // The 3 puts off the removal, so the door waves overlap with the loft waves just spawned.
    t.destroy(t[bg_Save02_2], 3);
  }
  if (t.due(bg2)) {
    t.animate(t[bg_Save02_1], "BgAni_1To2");
    t.spawn(kitchenWaves);
    t.pauseKinds({2});
  }
}

// Watchdog's Yard
void StartBG02_3(Timeline& t) {
  const auto [barn, firstWaves, middleWaves, lastWaves, yard] =
      t.warm("BG/N_BG02_2", "BG/N_BG02_3_Trap01", "BG/N_BG02_3_Trap02", "BG/N_BG02_3_Trap03", "BG/N_BG02_3");

  // The held check wraps the timed steps instead of returning, so that the boss's death below is
  // still answered while the stage is held.
  if (!t.held()) {
    t.superMonster("Monster/SupMonster_baoligouyao");
    if (t.due(bg1)) {
      t.camera(Framing::Stage);
      t.bringOn(bg_Save02_1, barn, "bgm_one03");
      t[bg_Save02_2] = t.spawn(firstWaves);
      t.pauseKinds();
    }
    if (t.due(bg2)) {
      t.camera(Framing::Stage);
      // The middle waves go through bringOn and so take a slot, which bg3 later clears.
      t.bringOn(bg_Save02_3, middleWaves, "bgm_k2");
      t.destroy(t[bg_Save02_2], 3);
    }
    if (t.due(bg3)) {
      t.camera(Framing::Stage);
      t.spawn(lastWaves);
      t.destroy(t[bg_Save02_3], 4);
    }
    // The yard's handle is kept for the death step, which looks up its trap.
    if (t.due(bg4)) t[bg_Save02_3_02] = t.spawn(yard);
  }
  // The pig's head has fallen, and the watchdog wakes.
  if (std::exchange(t.director.bossDeaths[boss2_1death], false)) {
    // Reading the flag with exchange also clears it, so one death plays these two animations once.
    t.animate(t[bg_Save02_1], "BgAni_ToEnd");
    t.animate(t.trapOf(t[bg_Save02_3_02]), "Dead");
  }
}

}  // namespace

const Chapter kChapter2{StartBG02_1, StartBG02_2, StartBG02_3};

}  // namespace lark
