#include "stage/arrival.h"

#include "core/game.h"
#include "monsters/enemy.h"
#include "platform/render/camera.h"
#include "stage/bg_unit.h"

namespace lark {
namespace {

// Long enough for a wide trap to clear the view, or for a jumper to come back into it.
constexpr float kSecondsUnseenAtMost = 5;

float rightEdgeOfView() {
  const Camera& camera = mainCamera();
  return camera.viewportToWorld({1, 0.5f, kPlayDepth - camera.object().position().z}).x;
}

}  // namespace

void Arrival::describe(Schema& s) { FIELDS(s, what, rides, margin); }

void Arrival::onFrame(float dt) {
  if (!arrived_) {
    if (game().TimeStart && object().position().x <= rightEdgeOfView() + margin) arrive();
    return;
  }
  // A rider may wait for long beyond the edge while the stage is held.
  const bool inPlay = watched_ && (isOnScreen(watched_->position()) || (rides && watched_->position().x > 0));
  secondsUnseen_ = inPlay ? 0 : secondsUnseen_ + dt;
  if (secondsUnseen_ > kSecondsUnseenAtMost) object().destroy();
}

void Arrival::arrive() {
  arrived_ = true;
  if (!rides) object().setParent(game().bgUnit->object());
  watched_ = instantiate(what, object());
  watched_->forTree([&](Object& part) {
    if (auto* monster = part.find<Enemy>()) {
      monster->IsInBg = monster->PositsonNoMove = true;
      watched_ = part;
    }
  });
}

}  // namespace lark
