/*
 * Plays the volleys that a launcher starts. Most are data, a Volley of waves that fire() walks
 * through with a wait before each; the hippo's is written out, since its points are the templates
 * of the shots and all leave from one muzzle.
 */
#include <vector>

#include "monsters/launcher.h"
#include "platform/script.h"

namespace lark {
namespace {

// Points go by their numbers, from 1.
struct Volley {
  float windUp, gap;
  // The points of one wave fire together.
  std::vector<std::vector<int>> waves;
  std::vector<int> specialPoints = {};  // At most one of these fires the special shot.
  bool spendsPoints = false;            // Each disappears with its shot.
};

const Volley kOwlFeathers{0.4f, 0.1f, {{1}, {2}, {3}, {4}, {5}}, {2, 3, 4}};
const Volley kCatGhost{3, 0.5f, {{3}, {2, 4}, {1, 5}}, {3, 2, 4, 1, 5}, true};
const Volley kStoveDog{0, 0.15f, {{3, 8}, {2, 4, 7, 9}, {1, 5, 6, 10}}};
const Volley kBoli{0, 0.1f, {{2}, {1, 3}}, {2, 1, 3}};

// Point numbers start at 1, so this matches none of them.
constexpr int kNoPoint = 0;

// At the default chance of three in ten, each of the owl's three candidates is special one time in
// ten.
int drawSpecialPoint(const Launcher& launcher, const std::vector<int>& candidates) {
  if (candidates.empty() || !launcher.drawsSpecial()) return kNoPoint;
  return candidates[randomInt(0, static_cast<int>(candidates.size()))];
}

// The volley is read again after each wait, so it must outlive the sequence, as the constants
// above do.
Sequence fire(Launcher& launcher, const Volley* volley) {
  const int specialPoint = drawSpecialPoint(launcher, volley->specialPoints);
  float wait = volley->windUp;
  for (const std::vector<int>& wave : volley->waves) {
    // The owl's feathers leave at 0.4, 0.5, 0.6, 0.7 and 0.8 s. The stove dog has no wind-up, so
    // its first wave goes without a wait.
    if (wait > 0) co_await Wait{wait};
    wait = volley->gap;
    for (const int number : wave) {
      const ObjectRef point = launcher.points[number - 1];
      launcher.launch(launcher.shot(number == specialPoint), point);
      if (volley->spendsPoints) point->hide();
    }
  }
}

}  // namespace

Sequence Launcher::Maotouying_YumaoFire() { return fire(*this, &kOwlFeathers); }
Sequence Launcher::Judamaoyouling_Ski01Fire() { return fire(*this, &kCatGhost); }
Sequence Launcher::Nuanlugou_Atk01Fire() { return fire(*this, &kStoveDog); }
Sequence Launcher::Boli_Ski01Fire() { return fire(*this, &kBoli); }

Sequence Launcher::IE_HemaXiguaFire() {
  // Pairs of templates leave at 0, 0.05 and 0.1 s.
  for (int first = 0; first < 6; first += 2) {
    if (first > 0) co_await Wait{0.05};
    launch(points[first], thefire);
    launch(points[first + 1], thefire);
  }
}

}  // namespace lark
