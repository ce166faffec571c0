// The last stage of the Tiger's Palace, and of the story.

#include "stage/chapters.h"

namespace lark {

using enum BossFlag;
using enum Slot;
using enum Timer;

// Tiger's Feast
void StartBG08_3(Timeline& t) {
  const auto [gallery, galleryWaves, roofs, roofWaves, larder, larderWaves, kitchen, table, tableWaves] =
      t.warm("BG/N_BG08_3", "BG/N_BG08_3_Trap01", "BG/N_BG08_3_2", "BG/N_BG08_3_Trap02", "BG/N_BG08_3_3",
             "BG/N_BG08_3_Trap03", "BG/N_BG08_3_4", "BG/N_BG08_3_5", "BG/N_BG08_3_Trap04");
  if (t.due(bg1)) {
    t.camera(Framing::Boss);
    t.bringOn(bg_Save08_3, gallery, "bgm_one01");
    t.spawnAfter(5, galleryWaves);
  }

  // Both bosses must be dead, in either order. The death checks add up, so the table at bg5 needs
  // all four flags.
  if (!t.dead(boss8_3death) || !t.dead(boss8_3_2death)) return;
  if (t.due(bg2)) {
    t.release(t[bg_Save08_3]);
    t.camera(Framing::Boss);
    t.bringOn(bg_Save08_3_02, roofs, "BGM_n_08");
    // The roof waves get a slot beside the roofs because bg3 retires both.
    t[bg_Save08_3_03] = t.spawn(roofWaves);
  }

  if (!t.dead(boss8_3_3death)) return;
  if (t.due(bg3)) {
    t.retire(t[bg_Save08_3_02]);
    t.retire(t[bg_Save08_3_03]);
    t.camera(Framing::Boss);
    t.bringOn(bg_Save08_3_04, larder, "BGM_n_05");
    t.spawnAfter(1, larderWaves);
  }
  if (t.due(bg4)) {
    t.camera(Framing::Wide);
    // The larder goes with no delay given, and the kitchen gets its own slot, which bg5 retires.
    t.destroy(t[bg_Save08_3_04]);
    t[bg_Save08_3_05] = t.spawn(kitchen);
  }

  if (!t.dead(boss8_3_4death)) return;
  if (t.due(bg5)) {
    // bg4 must have run before this, since it fills the slot.
    t.retire(t[bg_Save08_3_05]);
    t.camera(Framing::Wide);
    t.bringOn(bg_Save08_3_06, table, "bgm_boss2");
    t.spawnAfter(1, tableWaves);
  }
}

}  // namespace lark
