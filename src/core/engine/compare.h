// The file comparison: every offset where a value of the first file stands
// in a relation to the value at the same offset of the second file.
#pragma once

#include <cstdint>

#include "core/support/xstr.h"

namespace brenmarrow {

class HexFile;
class OffsetSink;

enum CompareOp : int16_t {
  opNone = 0,
  opLess = 1,
  opLessEqual = 2,
  opEqual = 3,
  opGreaterEqual = 4,
  opGreater = 5,
  opNotEqual = 6,
};

// The operator a (lower-case) word names; the alternative spellings count
// only with lameSigns. opNone when the word names none.
CompareOp compareOperator(const XStr& word, bool lameSigns);
// "<", "<=", "==", ">=", ">" or "!=".
const char* operatorText(CompareOp op);

// Reports to sink, in ascending order, each offset p with start <= p < end,
// (p - start) a multiple of step (> 0), whose value of width 1, 2 or 4
// bytes lies wholly inside both files, where the signed low-byte-first
// value of the first file stands in the relation op to the second file's.
void compareRange(int64_t start, int64_t end, const HexFile& f1, const HexFile& f2, CompareOp op, int32_t step,
                  int width, OffsetSink& sink);

}  // namespace brenmarrow
