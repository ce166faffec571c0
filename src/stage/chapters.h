#pragma once

#include <array>

#include "stage/timeline.h"

namespace lark {

// Null plays nothing.
using StageScript = void (*)(Timeline&);
using Chapter = std::array<StageScript, 3>;

// Each in a file of its name.
extern const Chapter kChapter1, kChapter2, kChapter3, kChapter4, kChapter5, kChapter6, kChapter7, kChapter8;
extern const StageScript kRivalScript;

// Each of the two books ends in a file of its own.
void StartBG05_3(Timeline& t);
void StartBG08_3(Timeline& t);

}  // namespace lark
