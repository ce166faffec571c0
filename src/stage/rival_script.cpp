// Loki's Challenge. The boss scheduler brings him on; this only sets the scene.

#include <utility>

#include "stage/chapters.h"

namespace lark {
namespace {

void StartBGEH_Loki(Timeline& t) {
  if (!std::exchange(t.director.startPool, false)) return;
  t.director.warmPieces[0] = t.spawn(loadTemplate("BG/EH_BG01"));
  t.camera(Framing::Stage);
  t.music("bgm_k2");
}

}  // namespace

const StageScript kRivalScript = StartBGEH_Loki;

}  // namespace lark
