// Chapter 5: Lantern Town.

#include "stage/chapters.h"

namespace lark {
namespace {

using enum BossFlag;
using enum Slot;
using enum Timer;

// Bamboo Gate
void StartBG05_1(Timeline& t) {
  // Names are bound by position, and they don't follow the trap numbers: bearWaves is Trap04 and
  // wallWaves is Trap03.
  const auto [grove, groveWaves, thicketWaves, wall, bearWaves, gate, wallWaves, lastWaves] =
      t.warm("BG/N_BG05_1", "BG/N_BG05_1_Trap01", "BG/N_BG05_1_Trap02", "BG/N_BG05_1_2", "BG/N_BG05_1_Trap04",
             "BG/N_BG05_1_3", "BG/N_BG05_1_Trap03", "BG/N_BG05_1_Trap05");
  if (t.held()) return;

  if (t.due(bg1)) {
    t.camera(Framing::Boss);
    t.bringOn(bg_Save05_1, grove, "BGM_n_05");
    t.spawn(groveWaves);
  }
  if (t.due(bg2)) {
    t.camera(Framing::Boss);
    t.spawn(thicketWaves);
  }
  // Until this boss is dead, bg3 to bg6 aren't even asked about.
  if (!t.dead(boss5_1death)) return;
  if (t.due(bg3)) {
    t.animate(t[bg_Save05_1], "BgAni_ToEnd");
    t.camera(Framing::Boss);
    // The wall takes a second slot, so the grove's handle isn't overwritten while its last
    // animation plays.
    t.bringOn(bg_Save05_1_02, wall, "bgm_one03");
    t.spawn(wallWaves);
  }
  if (t.due(bg4)) t.spawn(bearWaves);
  if (t.due(bg5)) t.spawn(lastWaves);
  if (t.due(bg6)) {
    t.camera(Framing::Boss);
    t[bg_Save05_1_03] = t.spawn(gate);
  }
}

// Foxfire Street
void StartBG05_2(Timeline& t) {
  const auto [street, streetWaves, wheelWaves, market, marketWaves, shrine] =
      t.warm("BG/N_BG05_2", "BG/N_BG05_2_Trap01", "BG/N_BG05_2_Trap02", "BG/N_BG05_2_2", "BG/N_BG05_2_Trap03",
             "BG/N_BG05_2_3");
  if (t.held()) return;

  if (t.due(bg1)) {
    t.camera(Framing::Boss);
    t.bringOn(bg_Save05_2, street, "BGM_n_04");
    t.spawnAfter(1, streetWaves);
  }
  if (t.due(bg2)) t.spawn(wheelWaves);
  if (t.due(bg3)) {
    t.animate(t[bg_Save05_2], "BgAni_ToEnd");
    // Spawned before the boss's death but ended by bg5 after it, hence the slot.
    t[bg_Save05_2_02] = t.spawn(market);
  }
  if (!t.dead(boss5_2death)) return;
  if (t.due(bg4)) {
    t.camera(Framing::Boss);
    t.spawn(marketWaves);
  }
  if (t.due(bg5)) {
    t.animate(t[bg_Save05_2_02], "BgAni_ToEnd");
    // The 6 leaves time for the closing animation begun just above.
    t.destroy(t[bg_Save05_2_02], 6);
    t.camera(Framing::Wide);
    t.spawn(shrine);
  }
}

}  // namespace

// The third script has external linkage and is declared in chapters.h; the other two are local to
// this file.
const Chapter kChapter5{StartBG05_1, StartBG05_2, StartBG05_3};

}  // namespace lark
