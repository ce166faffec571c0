// Chapter 5: Lantern Town. Its timelines are not written yet.

#include "stage/chapters.h"

namespace lark {

const Chapter kChapter5{nullptr, nullptr, StartBG05_3};

}  // namespace lark
