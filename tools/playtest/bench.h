#pragma once

#include <cstdint>

#include "platform/system/log.h"

namespace lark {

struct BenchResult {
  // Medians, so that a busy machine does not spoil them.
  double msPerStep = 0, floorMsPerStep = 0;
  // Summed over all steps. They should agree: both sides did the same work.
  long overlaps = 0, floorOverlaps = 0;
  double gameSeconds = 0;
};

// Flies `shots` small circles through a hundred larger ones, as scene objects and, for a floor to measure them by, in
// a bare sort-and-sweep loop.
BenchResult runBench(int shots, std::uint32_t seed, EventListener listener = {});

}  // namespace lark
