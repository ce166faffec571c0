// Chapter 7: Coral Sea. Nothing holds its timelines.

#include "stage/chapters.h"

namespace lark {
namespace {

using enum Slot;
using enum Timer;

// Carp Lagoon
void StartBG07_1(Timeline& t) {
  const auto [lagoon, leapers, shallows, goldfish, gate] =
      t.warm("BG/N_BG07_1", "BG/N_BG07_1_Trap01", "BG/N_BG07_1_Trap02", "BG/N_BG07_1_Trap03", "BG/N_BG07_1_Trap04");
  if (t.due(bg1)) {
    t.camera(Framing::Stage);
    t.bringOn(bg_Save07_1, lagoon, "BGM_n_06");
    // One step schedules the three waves 55 apart, at 5, 60 and 115 after it.
    t.spawnAfter({{5, leapers}, {60, shallows}, {115, goldfish}});
  }
  // The gate gets a slot of its own, since bg3 still needs the lagoon in the first one.
  if (t.due(bg2)) t.bringOn(bg_Save07_2, gate, "BGM_n_08");
  if (t.due(bg3)) t.animate(t[bg_Save07_1], "BgAni_1To2", false);
}

// Fishbone Reef
void StartBG07_2(Timeline& t) {
  const auto [reef, reefWaves, boneWaves, currents, wreckWaves] =
      t.warm("BG/N_BG07_2", "BG/N_BG07_2_Trap01", "BG/N_BG07_2_Trap02", "BG/N_BG07_2_Trap03", "BG/N_BG07_2_Trap04");
  if (t.due(bg1)) {
    t.camera(Framing::Stage);
    t.bringOn(bg_Save07_1, reef, "BGM_n_06");
    t.spawnAfter({{5, reefWaves}, {90, boneWaves}});
  }
  if (t.due(bg2)) t.bringOn(bg_Save07_2, currents, "BGM_n_07");
  if (t.due(bg3)) {
    // The waves go in as a backdrop would, with music and in a slot of their own; the reef stays
    // in the first slot for the next line.
    t.bringOn(bg_Save07_3, wreckWaves, "BGM_n_06");
    // The reef's ending is put off until 90 after this step, and bg1 must have filled its slot
    // before.
    t.animateAfter(90, t[bg_Save07_1], "BgAni_ToEnd");
  }
}

// Shark Deep
void StartBG07_3(Timeline& t) {
  const auto [deep, firstWaves, bloom, eels, squids] =
      t.warm("BG/N_BG07_3", "BG/N_BG07_3_Trap01", "BG/N_BG07_3_Trap02", "BG/N_BG07_3_Trap03", "BG/N_BG07_3_Trap04");
  if (t.due(bg1)) {
    t.camera(Framing::Stage);
    t.bringOn(bg_Save07_1, deep, "bgm_k2");
    // Both delays start here, so the bloom comes 60 after the first waves.
    t.spawnAfter({{5, firstWaves}, {65, bloom}});
  }
  if (t.due(bg2)) {
    t.camera(Framing::Stage);
    t.bringOn(bg_Save07_2, eels, "BGM_n_08");
  }
  if (t.due(bg3)) {
    t.camera(Framing::Stage);
    t.bringOn(bg_Save07_3, squids, "BGM_n_08");
    // The deep outlasts two further arrivals in other slots and gets its ending 90 after the
    // squids.
    t.animateAfter(90, t[bg_Save07_1], "BgAni_ToEnd");
  }
}

}  // namespace

const Chapter kChapter7{StartBG07_1, StartBG07_2, StartBG07_3};

}  // namespace lark
