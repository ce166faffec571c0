// Chapter 6: Glowing Burrows. A super monster holds only the steps that come after it.

#include "stage/chapters.h"

namespace lark {
namespace {

using enum Slot;
using enum Timer;

// Marmot Mine
void StartBG06_1(Timeline& t) {
  const auto [mine, shaftWaves, firedampWaves, galleryWaves, lastWaves] =
      t.warm("BG/N_BG06_1", "BG/N_BG06_1_Trap01", "BG/N_BG06_1_Trap02", "BG/N_BG06_1_Trap03", "BG/N_BG06_1_Trap04");

  if (t.due(bg1)) {
    t.camera(Framing::Boss);
    t.bringOn(bg_Save06_1, mine, "bgm_k2");
    // The delays count from this step: the firedamp waves come 55 after the shaft waves.
    t.spawnAfter({{5, shaftWaves}, {60, firedampWaves}});
    t.pauseKinds();
  }
  if (t.due(bg2)) {
    t.camera(Framing::Boss);
    t.music("bgm_k1");
    t.animate(t[bg_Save06_1], "BgAni_1To2");
    t.spawnAfter(0.1f, galleryWaves);
    t.pauseKinds();
  }
  if (t.due(bg3)) {
    t.camera(Framing::Boss);
    t.music("bgm_k2");
    // bg2 switched 1To2 on. It goes off before 2To1 goes on, so that the two aren't set together.
    t.animate(t[bg_Save06_1], "BgAni_1To2", false);
    t.animate(t[bg_Save06_1], "BgAni_2To1");
    t.spawnAfter(0.1f, lastWaves);
    t.pauseKinds();
  }
}

// Crystal Warren
void StartBG06_2(Timeline& t) {
  const auto [warren, warrenWaves, escort, grotto, avenue, court] =
      t.warm("BG/N_BG06_2", "BG/N_BG06_2_Trap01", "BG/N_BG06_2_Trap02", "BG/N_BG06_2_Trap03", "BG/N_BG06_2_Trap04",
             "BG/N_BG06_2_Trap05");

  t.superMonster("Monster/SupMonster_juxi");
  if (t.due(bg1)) {
    t.camera(Framing::Stage);
    t.bringOn(bg_Save06_1, warren, "BGM_n_04");
    t.spawnAfter({{5, warrenWaves}, {60, escort}});
    t.pauseKinds({2, 3});
  }
  // Kept for bg3, which removes the grotto.
  if (t.due(bg2)) t[bg_Save06_2] = t.spawn(grotto);

  // Placed below bg1 and bg2, so these go on while the flag is set and just bg3 waits.
  if (t.director.SupInitBgStop) return;
  if (t.due(bg3)) {
    t.camera(Framing::Boss);
    t.bringOn(bg_Save06_3, avenue, "BGM_n_08");
    // The grotto stays for 8 after the avenue has come on, which is why the two have different
    // slots.
    t.destroy(t[bg_Save06_2], 8);
    t.spawnAfter(60, court);
  }
}

// The Deepest Den
void StartBG06_3(Timeline& t) {
  const auto [roots, rootWaves, toadstools, larder, den] =
      t.warm("BG/N_BG06_3", "BG/N_BG06_3_Trap01", "BG/N_BG06_3_Trap02", "BG/N_BG06_3_Trap03", "BG/N_BG06_3_Trap04");

  t.superMonster("Monster/SupMonster_hongtuzi");
  if (t.due(bg1)) {
    t.camera(Framing::Boss);
    t.bringOn(bg_Save06_1, roots, "bgm_k2");
    t.spawnAfter(5, rootWaves);
  }

  // Here the flag holds two steps, bg2 and bg3; the opening above runs regardless.
  if (t.director.SupInitBgStop) return;
  // Neither this step nor bg3 calls the camera; the framing is set once, in bg1.
  if (t.due(bg2)) t.bringOn(bg_Save06_2, toadstools, "BGM_n_08");
  if (t.due(bg3)) {
    t.bringOn(bg_Save06_3, larder, "BGM_n_07");
    // Counted from bg3, so the den follows the larder by 60.
    t.spawnAfter(60, den);
  }
}

}  // namespace

const Chapter kChapter6{StartBG06_1, StartBG06_2, StartBG06_3};

}  // namespace lark
