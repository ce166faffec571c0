// Loki's Challenge. Its timeline is not written yet.

#include "stage/chapters.h"

namespace lark {

const StageScript kRivalScript = nullptr;

}  // namespace lark
