// Chapter 4: Windy Peaks.

#include "bosses/brain/boss_unit.h"
#include "core/widgets.h"
#include "stage/chapters.h"

namespace lark {
namespace {

using enum BossTimer;
using enum Slot;
using enum Timer;

// Bramble Pass
void StartBG04_1(Timeline& t) {
  const auto [pass, passWaves, thicket, hollow] =
      t.warm("BG/S_BG04_1", "BG/S_BG04_1_Trap01", "BG/N_BG04_1_Trap02", "BG/N_BG04_1_Trap03");
  if (t.held()) return;

  if (t.due(bg1)) {
    t.camera(Framing::Stage);
    t.music("BGM_n_03");
    // Nothing later in this stage changes the backdrop or its waves, so no slot keeps them.
    t.spawn(pass);
    t.spawn(passWaves);
    t.pauseKinds();
  }
  if (t.due(bg2)) {
    t.camera(Framing::Stage);
    t.spawn(thicket);
  }
  if (t.due(bg3)) {
    t.camera(Framing::Stage);
    t.spawn(hollow);
  }
}

// Thunder Pasture
void StartBG04_2(Timeline& t) {
  // These come from stock instead of warm, and the steps below show and hide them directly, with
  // no spawn and no slots.
  const auto [pasture, breeze, gusts, thunder, gale] =
      t.stock("BG/N_BG04_2", "BG/N_BG04_2_Trap01", "BG/N_BG04_2_Trap02", "BG/N_BG04_2_Trap03", "BG/N_BG04_2_Trap04");
  if (t.held()) return;

  const auto change = [&t](ObjectRef from, ObjectRef to) {
    t.camera(Framing::Stage);
    // The new one is shown before the old one is hidden, so that the change leaves no moment with
    // neither. `from` is null when nothing has to go.
    setShown(to, true);
    setShown(from, false);
  };
  if (t.due(bg1)) {
    change(nullptr, pasture);
    t.music("bgm_k2");
    t.pauseKinds();
  }
  // The null keeps the pasture in view: it stays as the backdrop, and the later steps swap just
  // what goes with it, breeze to gusts to thunder to gale.
  if (t.due(bg2)) change(nullptr, breeze);
  if (t.due(bg3)) change(breeze, gusts);
  if (t.due(bg4)) change(gusts, thunder);
  if (t.due(bg5)) change(thunder, gale);
  if (t.bossWithin(2, Level4_2__Boss01fireTimer)) {
    setShown(gale, false);
    t.animate(pasture, "BgAni_ToEnd");
  }
}

// Goat King's Crag
void StartBG04_3(Timeline& t) {
  const auto [slope, firstWaves, slopeWaves, cave, caveWaves, deepWaves, clouds, summit, cloudWaves] =
      t.warm("BG/N_BG04_3", "BG/N_BG04_3_Trap01", "BG/N_BG04_3_Trap01_2", "BG/N_BG04_3_2", "BG/N_BG04_3_Trap02",
             "BG/N_BG04_3_Trap03", "BG/N_BG04_3_3", "BG/N_BG04_3_4", "BG/N_BG04_3_Trap04");
  // Asked before the held check here, so this call is made even while the stage is held.
  t.superMonster("Monster/SupMonster_fengniu");
  if (t.held()) return;

  if (t.due(bg1)) {
    t.camera(Framing::Stage);
    t.bringOn(bg_Save04_3, slope, "BGM_n_03");
    t.spawn(firstWaves);
    t.pauseKinds();
  }
  if (t.due(bg2)) t.spawn(slopeWaves);
  if (t.due(bg3)) {
    t.camera(Framing::Stage);
    t.animate(t[bg_Save04_3], "BgAni_ToEnd");
    // The delay of 2 gives the closing animation time before the slope goes. The cave takes a slot
    // of its own because both exist in the meantime.
    t.destroy(t[bg_Save04_3], 2);
    t[bg_Save04_3_02] = t.spawn(cave);
    t.spawn(caveWaves);
  }
  if (t.due(bg4)) t.spawn(deepWaves);
  if (t.due(bg5)) {
    t.camera(Framing::Stage);
    t.music("bgm_01_3");
    t.animate(t[bg_Save04_3_02], "BgAni_ToEnd");
    t[bg_Save04_3_03] = t.spawn(clouds);
    t.spawn(cloudWaves);
  }
  if (t.due(bg6)) t[bg_Save04_3_04] = t.spawn(summit);
}

}  // namespace

const Chapter kChapter4{StartBG04_1, StartBG04_2, StartBG04_3};

}  // namespace lark
