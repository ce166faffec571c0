/*
 * A left click first tries a jump from the run; if that is refused while she is airborne, one of
 * two rolls plays at random.
 */
#include "hero/pattern_run.h"

#include "platform/input/input.h"
#include "platform/script.h"

namespace lark {

void PatternRun::describe(Schema& s) {
  Player::describe(s);
  METHODS(s, patternrun);
}

void PatternRun::patternrun() {
  if (!input().mousePressed(MouseButton::Left) || jumpFromRun()) return;
  if (isAirborne()) roll(randomFloat(1, 2) > 1.5f ? "Jump_roll" : "Jump_roll2");
}

}  // namespace lark
