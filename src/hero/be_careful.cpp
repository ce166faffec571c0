/*
 * Polls its own position every frame; on the first one in view it sets a flag on the game and
 * destroys its object, which ends the polling.
 */
#include "hero/be_careful.h"

#include "core/game.h"
#include "platform/render/camera.h"
#include "platform/script.h"

namespace lark {

void BeCareful::onFrame(float /*dt*/) {
  if (!isOnScreen(object().position())) return;
  game().CanBeCareful = true;
  object().destroy();
}

}  // namespace lark
