#pragma once

namespace lark {

class BGUnit;

// One frame of the first stage's tips. The tip about the super ends the tutorial for good.
void runTutorial(BGUnit& director);

}  // namespace lark
