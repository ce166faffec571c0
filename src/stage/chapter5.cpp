// Chapter 5: Lantern Town. Its timelines are not written yet.

#include "stage/chapters.h"

namespace lark {

const Chapter kChapter5{};

}  // namespace lark
