// The differences between two aligned versions, merged into regions: runs of
// replaced, inserted or deleted bytes, joined when fewer than mergeGap
// unchanged bytes lie between them (a changed value whose middle byte stayed
// is one region).
#pragma once

#include <cstdint>
#include <vector>

#include "core/engine/alignment.h"

namespace brenmarrow {

struct DiffRegion {
  int64_t oldStart = 0;
  int64_t oldLength = 0;
  int64_t newStart = 0;
  int64_t newLength = 0;
};

constexpr int64_t mergeGap = 4;

std::vector<DiffRegion> diffRegions(const Alignment& alignment);

}  // namespace brenmarrow
