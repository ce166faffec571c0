// The last stage of Lantern Town, and of the first book.

#include <utility>

#include "stage/chapters.h"

namespace lark {
namespace {

using enum BossFlag;
using enum Slot;
using enum Timer;

// Retires what is in `from` before the next backdrop goes into `to`, so `from` has to be filled by
// an earlier step. The calls below form a chain, where the `to` of one is the `from` of the next.
void moveOn(Timeline& t, Slot from, Slot to, ObjectRef backdrop, std::string_view music) {
  t.retire(t[from]);
  t.camera(Framing::Boss);
  t.bringOn(to, backdrop, music);
}

}  // namespace

// The Way Home
void StartBG05_3(Timeline& t) {
  const auto [canal, canalWaves, banyans, roofs, roofWaves, market, lane, home, storm] =
      t.warm("BG/N_BG05_3_1", "BG/N_BG05_3_Trap01", "BG/N_BG05_3_2", "BG/N_BG05_3_3", "BG/N_BG05_3_Trap02",
             "BG/N_BG05_3_4", "BG/N_BG05_3_5", "BG/N_BG05_3_6", "BG/N_BG05_3_Trap_over");
  if (t.held()) return;

  if (t.due(bg1)) {
    t.camera(Framing::Stage);
    t.bringOn(bg_Save05_3, canal, "bgm_one04");
    t.spawnAfter(1, canalWaves);
  }
  if (t.due(bg2)) moveOn(t, bg_Save05_3, bg_Save05_3_02, banyans, "bgm_one03");

  if (!t.dead(boss5_3death)) return;
  if (t.due(bg3)) {
    moveOn(t, bg_Save05_3_02, bg_Save05_3_03, roofs, "bgm_01_1");
    t.spawnAfter(1, roofWaves);
  }
  if (t.due(bg4)) moveOn(t, bg_Save05_3_03, bg_Save05_3_04, market, "bgm_01_1");

  // Reached after the first death check, so bg5 and bg6 need both bosses dead.
  if (!t.dead(boss5_3_2_2death)) return;
  if (t.due(bg5)) moveOn(t, bg_Save05_3_04, bg_Save05_3_05, lane, "bgm_01_1");
  if (t.due(bg6)) moveOn(t, bg_Save05_3_05, bg_Save05_3_06, home, "bgm_k7");

  // The death is tested first, so start01 is spent only once the boss is dead. Clearing it keeps
  // the ending from starting over in later calls.
  if (t.dead(boss5_3_3_2death) && std::exchange(t.director.start01, false)) {
    t.release(t[bg_Save05_3_06]);
    t.spawnAfter(4, storm);
    // Comes 3 before the storm.
    t.soundAfter(1, "se_boss_mama_daxiao001");
  }
}

}  // namespace lark
