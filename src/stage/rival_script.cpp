// Loki's Challenge. The boss scheduler brings him on; this only sets the scene.

#include <utility>

#include "stage/chapters.h"
#include "stage/warm_up.h"

namespace lark {
namespace {

void StartBGEH_Loki(Timeline& t) {
  if (!std::exchange(t.director.startPool, false)) return;
  const ObjectRef scene = loadTemplate("BG/EH_BG01");
  warmPicturesOf(scene);
  t.director.warmPieces[0] = t.spawn(scene);
  t.camera(Framing::Stage);
  t.music("bgm_k2");
}

}  // namespace

const StageScript kRivalScript = StartBGEH_Loki;

}  // namespace lark
