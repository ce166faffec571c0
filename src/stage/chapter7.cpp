// Chapter 7: Coral Sea. Its timelines are not written yet.

#include "stage/chapters.h"

namespace lark {

const Chapter kChapter7{};

}  // namespace lark
