// The file comparison: every offset where a value of the first file stands
// in a relation to the value at the same offset of the second file.
#pragma once

#include <cstdint>

#include "core/engine/compare_operators.h"

namespace brenmarrow {

class HexFile;
class OffsetSink;

// Hands to sink, in ascending order, each offset p with start <= p < end,
// (p - start) a multiple of step (> 0), whose value of width 1, 2 or 4
// bytes lies wholly inside both files, where the signed value of the first
// file stands in the relation op to the second file's; values are read low
// byte first, or high byte first when highByteFirst. When the sink is
// restricted (a narrowing pass), only its candidates are looked at.
void compareRange(int64_t start, int64_t end, const HexFile& f1, const HexFile& f2, CompareOp op, int32_t step,
                  int width, bool highByteFirst, OffsetSink& sink);

}  // namespace brenmarrow
