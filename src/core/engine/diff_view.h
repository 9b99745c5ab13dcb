// What the diff command hands a frontend that shows differences: both
// versions, their alignment and the merged regions. The byte spans are valid
// only during the call that receives them; a frontend that shows them later
// keeps its own copy.
#pragma once

#include <vector>

#include "core/engine/alignment.h"
#include "core/engine/diff_regions.h"

namespace brenmarrow {

struct DiffView {
  int olderSlot = 0;  // 0: the older version is the snapshot of newerSlot's file
  int newerSlot = 0;
  ByteSpan older;
  ByteSpan newer;
  const std::vector<AlignedPiece>* pieces = nullptr;
  const std::vector<DiffRegion>* regions = nullptr;
};

}  // namespace brenmarrow
