// The value search: every offset of a file where the bytes of a value stand.
#pragma once

#include <cstdint>

namespace brenmarrow {

class HexFile;
class OffsetSink;

// Reports to sink, in ascending order, each offset p with start <= p < end,
// (p - start) a multiple of step (> 0), p + n <= the file's length, where
// the file holds the n (>= 1) bytes of pattern.
void scanForValue(const HexFile& file, const uint8_t* pattern, int32_t n, int64_t start, int64_t end,
                  int32_t step, OffsetSink& sink);

}  // namespace brenmarrow
