#include "stage/backdrop.h"

#include <algorithm>

#include "core/game.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite.h"
#include "stage/bg_unit.h"

namespace lark {
namespace {

// The old scene outlasts the coming of the new one, so that the bare sky hardly shows.
constexpr float kFadeInSeconds = 1.5f, kFadeOutSeconds = 2.4f;

}  // namespace

void Backdrop::describe(Schema& s) { FIELDS(s, scenes, shown); }

void Backdrop::onFrame(float dt) {
  for (int number = 1; const Ref<Sprite>& scene : scenes) {
    const float change = number++ == shown ? dt / kFadeInSeconds : -dt / kFadeOutSeconds;
    scene->color.a = std::clamp(scene->color.a + change, 0.0f, 1.0f);
  }
}

void Backdrop::onStart() {
  for (const Object* piece : game().bgUnit->object().children()) {
    if (piece == &object()) break;
    if (piece->find<Backdrop>()) piece->get<Animator>().trigger("Covered");
  }
}

void FollowsView::onStep(float /*dt*/) { object().moveBy({-object().position().x, 0, 0}); }

}  // namespace lark
