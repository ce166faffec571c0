// Chapter 4: Windy Peaks. Its timelines are not written yet.

#include "stage/chapters.h"

namespace lark {

const Chapter kChapter4{};

}  // namespace lark
