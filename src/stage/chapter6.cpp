// Chapter 6: Glowing Burrows. Its timelines are not written yet.

#include "stage/chapters.h"

namespace lark {

const Chapter kChapter6{};

}  // namespace lark
