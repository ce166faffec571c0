// Chapter 8: Tiger's Palace.

#include "stage/chapters.h"

namespace lark {
namespace {

using enum BossFlag;
using enum Slot;
using enum Timer;

// bg1 and bg2 come on whether or not SupInitBgStop is set; bg3 waits until it is clear.
void StartBG08_1(Timeline& t) {
  const auto [stairs, sentries, rockets, guard, lastFlight] =
      t.warm("BG/N_BG08_1", "BG/N_BG08_1_Trap01", "BG/N_BG08_1_Trap02", "BG/N_BG08_1_Trap03", "BG/N_BG08_1_Trap04");
  // The result decides the framing: the camera takes the boss view when the call answers true.
  if (t.superMonster("Monster/SupMonster_bianfu")) t.camera(Framing::Boss);
  if (t.due(bg1)) {
    t.camera(Framing::Boss);
    t.bringOn(bg_Save08_1, stairs, "bgm_k2");
    t.spawnAfter(3, sentries);
  }
  if (t.due(bg2)) {
    t.camera(Framing::Boss);
    t.bringOn(bg_Save08_2, rockets, "bgm_k2");
  }
  if (t.director.SupInitBgStop) return;
  if (t.due(bg3)) {
    t.camera(Framing::Boss);
    // The rockets stay for 4 after this step, alongside the guard.
    t.destroy(t[bg_Save08_2], 4);
    t.bringOn(bg_Save08_3, guard, "BGM_n_08");
    t.spawnAfter(58, lastFlight);
    // 85 is 27 after the last flight, which comes at 58.
    t.animateAfter(85, t[bg_Save08_1], "BgAni_1To2");
  }
}

// The hall opens on its timer alone; the paws and the lanterns need boss8_2death as well as
// theirs.
void StartBG08_2(Timeline& t) {
  const auto [hall, kitchens, cooks, paws, firstAid, secondAid, lanterns] =
      t.warm("BG/N_BG08_2", "BG/N_BG08_2_Trap01", "BG/N_BG08_2_Trap02", "BG/N_BG08_2_Trap03", "BG/N_BG08_2_Trap04",
             "BG/N_BG08_2_Trap05", "BG/N_BG08_2_Trap06");
  if (t.due(bg1)) {
    t.camera(Framing::Boss);
    t.bringOn(bg_Save08_1, hall, "BGM_n_01");
    t.spawnAfter({{5, kitchens}, {60, cooks}});
  }
  if (!t.dead(boss8_2death)) return;
  if (t.due(bg2)) {
    t.camera(Framing::Boss);
    t.bringOn(bg_Save08_2, paws, "bgm_k2");
    t.spawnAfter({{50, firstAid}, {100, secondAid}});
  }
  if (t.due(bg3)) {
    t.camera(Framing::Boss);
    t.bringOn(bg_Save08_3, lanterns, "bgm_boss01_2");
    // The hall is still the one from bg1, in the first slot; it changes 17 after the lanterns.
    t.animateAfter(17, t[bg_Save08_1], "BgAni_1To2");
  }
}

}  // namespace

const Chapter kChapter8{StartBG08_1, StartBG08_2, StartBG08_3};

}  // namespace lark
