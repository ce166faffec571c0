// Chapter 8: Tiger's Palace. Its timelines are not written yet.

#include "stage/chapters.h"

namespace lark {

const Chapter kChapter8{};

}  // namespace lark
