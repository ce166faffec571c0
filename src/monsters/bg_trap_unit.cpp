/*
 * Launches the loose bodies it is given, each with its own random draw for x and y, and passes
 * over empty slots.
 */
#include "monsters/bg_trap_unit.h"

#include "platform/physics/body.h"
#include "platform/script.h"

namespace lark {

void BG_TrapUnit::describe(Schema& s) {
  FIELDS(s, Force_xMix, Force_xMax, Force_yMix, Force_yMax);
  s.family("t##", bodies);
  METHODS(s, StartJump);
}

void BG_TrapUnit::StartJump() {
  for (const Ref<Body>& body : bodies) {
    if (body) body->launch({randomFloat(Force_xMix, Force_xMax), randomFloat(Force_yMix, Force_yMax)});
  }
}

}  // namespace lark
