// A byte diff (Myers' O(ND) algorithm) for the short gaps between the
// anchors of an alignment: the fewest inserted and deleted bytes that turn
// one run of bytes into another, given as alternating runs.
#pragma once

#include <cstdint>
#include <vector>

namespace brenmarrow {

// Consecutive bytes of both sides: same (equal, lengths equal) or an edit
// of oldLength deleted and newLength inserted bytes.
struct DiffRun {
  int64_t oldLength = 0;
  int64_t newLength = 0;
  bool same = false;
};

// Fills runs with the diff of a (n bytes) and b (m bytes), in order, same
// and edit runs alternating; false (runs undefined) when it needs more than
// maxEdits inserted and deleted bytes together.
bool diffBytes(const uint8_t* a, int64_t n, const uint8_t* b, int64_t m, int32_t maxEdits,
               std::vector<DiffRun>& runs);

}  // namespace brenmarrow
