// Chapter 3: Reed River. Its timelines are not written yet.

#include "stage/chapters.h"

namespace lark {

const Chapter kChapter3{};

}  // namespace lark
