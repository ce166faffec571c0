// Chapter 2: Harvest Farm. Its timelines are not written yet.

#include "stage/chapters.h"

namespace lark {

const Chapter kChapter2{};

}  // namespace lark
