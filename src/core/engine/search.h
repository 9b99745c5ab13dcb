// The value search: every offset of a file where the bytes of a value stand.
#pragma once

#include <cstdint>

namespace brenmarrow {

class HexFile;
class OffsetSink;

// Hands to sink, in ascending order, each offset p with start <= p < end,
// (p - start) a multiple of step (> 0), p + n <= the file's length, where
// the file holds the n (>= 1) bytes of pattern. When the sink is
// restricted (a narrowing pass), only its candidates are looked at.
void scanForValue(const HexFile& file, const uint8_t* pattern, int32_t n, int64_t start, int64_t end,
                  int32_t step, OffsetSink& sink);

// The drift search of a narrowing pass: every offset p as above that lies
// at most drift (>= 0) bytes before or after a candidate of the sink, each
// once, ascending. The windows around neighbouring candidates are merged,
// so the file is read once.
void scanAroundCandidates(const HexFile& file, const uint8_t* pattern, int32_t n, int64_t start, int64_t end,
                          int32_t step, int64_t drift, OffsetSink& sink);

}  // namespace brenmarrow
