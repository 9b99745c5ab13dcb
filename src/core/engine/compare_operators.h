// The relations a comparison can test, with the words that name them: the
// one table that the compare command, its report and the compare dialog
// all read.
#pragma once

#include <cstdint>

#include "core/support/xstr.h"

namespace brenmarrow {

enum CompareOp : int16_t {
  opNone = 0,
  opLess = 1,
  opLessEqual = 2,
  opEqual = 3,
  opGreaterEqual = 4,
  opGreater = 5,
  opNotEqual = 6,
};

struct CompareOperator {
  CompareOp op;
  const char* text;         // the canonical word, also shown in reports
  const char* alternative;  // a second spelling, accepted only with LameSigns
};

// The operators in the order the compare dialog offers them.
constexpr int compareOperatorCount = 6;

// Operator number index (0 .. compareOperatorCount - 1) of the table; any
// other index halts the program.
const CompareOperator& compareOperatorAt(int index);

// The operator a (lower-case) word names; the alternative spellings count
// only with lameSigns. opNone when the word names none.
CompareOp operatorNamedBy(const XStr& word, bool lameSigns);

// The canonical word of op: "<", "<=", "==", ">=", ">" or "!="; "" for opNone.
const char* operatorText(CompareOp op);

}  // namespace brenmarrow
