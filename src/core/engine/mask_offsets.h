// The offsets of the set bits of a byte, for every byte value: a bit mask of
// hits becomes offsets by adding the mask's place to a row of this table.
#pragma once

#include <cstdint>

namespace brenmarrow {

struct MaskOffsetTable {
  // bits[m][0 .. count[m]) are the numbers of the set bits of m, ascending;
  // the rest of each row is 0, so that a row is always read whole.
  int32_t bits[256][8];
  uint8_t count[256];

  constexpr MaskOffsetTable() : bits(), count() {
    for (int m = 0; m < 256; ++m) {
      int c = 0;
      for (int b = 0; b < 8; ++b)
        if (m & (1 << b)) bits[m][c++] = b;
      count[m] = static_cast<uint8_t>(c);
    }
  }
};

extern const MaskOffsetTable maskOffsets;

}  // namespace brenmarrow
