// The value beside an offset: every width, both byte orders, the sign.
#include "core/stored_value.h"

#include <gtest/gtest.h>

#include <string>

namespace brenmarrow {
namespace {

// Two bytes low first give 0x06fe = 1790. High first they give 0xfe06 = 65030, and since the top
// bit is set, the signed form 65030 - 65536 = -506 follows in parentheses. Widths 0 and 9 give
// "?".
TEST(StoredValue, EveryWidthInBothByteOrders) {
  const uint8_t bytes[8] = {0xfe, 0x06, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80};
  const struct {
    int width;
    bool highFirst;
    const char* text;
  } cases[] = {
      {1, false, "254 (-2)"},
      {1, true, "254 (-2)"},
      {2, false, "1790"},
      {2, true, "65030 (-506)"},
      {3, false, "1790"},
      {4, true, "4261806080 (-33161216)"},
      {5, false, "1790"},
      {7, false, "1790"},
      {8, false, "9223372036854777598 (-9223372036854774018)"},
      {8, true, "18304317735493959808 (-142426338215591808)"},
      {0, false, "?"},
      {9, false, "?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + (c.highFirst ? " high first" : " low first"));
    EXPECT_STREQ(storedValueText(bytes, c.width, c.highFirst).c_str(), c.text);
  }
  // storedBits returns the raw unsigned bits in the chosen byte order.
  EXPECT_EQ(storedBits(bytes, 2, false), 0x06feu);
  EXPECT_EQ(storedBits(bytes, 2, true), 0xfe06u);
}

}  // namespace
}  // namespace brenmarrow
