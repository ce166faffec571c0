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
    t.music("BGM_n_06");
    t[bg_Save07_1] = t.spawn(lagoon);
    t.spawnAfter(5, leapers);
    t.spawnAfter(60, shallows);
    t.spawnAfter(115, goldfish);
  }
  if (t.due(bg2)) {
    t.music("BGM_n_08");
    t[bg_Save07_2] = t.spawn(gate);
  }
  if (t.due(bg3)) t.animate(t[bg_Save07_1], "BgAni_1To2", false);
}

// Fishbone Reef
void StartBG07_2(Timeline& t) {
  const auto [reef, reefWaves, boneWaves, currents, wreckWaves] =
      t.warm("BG/N_BG07_2", "BG/N_BG07_2_Trap01", "BG/N_BG07_2_Trap02", "BG/N_BG07_2_Trap03", "BG/N_BG07_2_Trap04");
  if (t.due(bg1)) {
    t.camera(Framing::Stage);
    t.music("BGM_n_06");
    t[bg_Save07_1] = t.spawn(reef);
    t.spawnAfter(5, reefWaves);
    t.spawnAfter(90, boneWaves);
  }
  if (t.due(bg2)) {
    t.music("BGM_n_07");
    t[bg_Save07_2] = t.spawn(currents);
  }
  if (t.due(bg3)) {
    t.music("BGM_n_06");
    t[bg_Save07_3] = t.spawn(wreckWaves);
    t.animateAfter(90, t[bg_Save07_1], "BgAni_ToEnd");
  }
}

// Shark Deep
void StartBG07_3(Timeline& t) {
  const auto [deep, firstWaves, bloom, eels, squids] =
      t.warm("BG/N_BG07_3", "BG/N_BG07_3_Trap01", "BG/N_BG07_3_Trap02", "BG/N_BG07_3_Trap03", "BG/N_BG07_3_Trap04");
  if (t.due(bg1)) {
    t.camera(Framing::Stage);
    t.music("bgm_k2");
    t[bg_Save07_1] = t.spawn(deep);
    t.spawnAfter(5, firstWaves);
    t.spawnAfter(65, bloom);
  }
  if (t.due(bg2)) {
    t.camera(Framing::Stage);
    t.music("BGM_n_08");
    t[bg_Save07_2] = t.spawn(eels);
  }
  if (t.due(bg3)) {
    t.camera(Framing::Stage);
    t.music("BGM_n_08");
    t[bg_Save07_3] = t.spawn(squids);
    t.animateAfter(90, t[bg_Save07_1], "BgAni_ToEnd");
  }
}

}  // namespace

const Chapter kChapter7{StartBG07_1, StartBG07_2, StartBG07_3};

}  // namespace lark
