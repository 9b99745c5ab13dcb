// The hits of a block of a full scan found a vector of positions at a time:
// each vector's compare results become a bit mask, and the mask becomes
// offsets through a table of the set bits of every byte value, written
// without a branch per position. The instruction set is chosen when the
// program runs: AVX2 where the processor has it, SSE2 otherwise, and none
// (the callers' own loops do all) on other processors.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/engine/compare_operators.h"

namespace brenmarrow {

// What a vector scan did with a block: it looked at positions [0, done), a
// multiple of its vector width (the rest is the caller's), and wrote hits
// offsets.
struct VectorPart {
  int64_t done = 0;
  size_t hits = 0;
};

// Writes base + i, ascending, for each i in [0, positions) where data[i] ==
// first and data[i + n - 1] == last (n >= 1). data holds positions + n - 1
// bytes; out has room for positions entries.
using FindBytePairs = VectorPart (*)(const uint8_t* data, int64_t positions, uint8_t first, uint8_t last,
                                     int32_t n, int64_t base, int32_t* out);

// Writes base + i, ascending, for each i in [0, positions) where the signed
// value of width bytes at a + i stands in relation op to the one at b + i
// (low byte first unless highFirst). a and b hold positions + width - 1
// bytes; out has room for positions entries. A width without a vector form
// (only 1, 2 and 4 have one) is left wholly to the caller (done 0).
using CompareValues = VectorPart (*)(const uint8_t* a, const uint8_t* b, int64_t positions, int width,
                                     CompareOp op, bool highFirst, int64_t base, int32_t* out);

struct VectorScans {
  const char* name;  // "avx2", "sse2" or "none"
  FindBytePairs findBytePairs;
  CompareValues compareValues;
};

// The scans of the best instruction set this processor has.
const VectorScans& vectorScans();

// Every instruction set this build can use on this processor, best first,
// ending with "none"; tests run each against plain loops.
int usableVectorScans(const VectorScans* const*& all);

}  // namespace brenmarrow
