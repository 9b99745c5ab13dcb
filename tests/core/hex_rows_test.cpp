// Hex-dump row arithmetic: bytes per row, the 30000-step scale, row text.
#include "core/hex_rows.h"

#include <gtest/gtest.h>

namespace brenmarrow {
namespace {

TEST(HexRows, BytesPerRowFollowsTheViewWidth) {
  struct Case { int width; int bytes; };
  const Case cases[] = {{43, 7}, {16, 1}, {15, 0}, {12, 0}, {0, -3}, {211, 49}, {78, 16}};
  for (const Case& c : cases) EXPECT_EQ(bytesPerRow(c.width), c.bytes) << "width " << c.width;
}

TEST(HexRows, ScaleKeepsTheBarWithin30000Steps) {
  struct Case { int32_t fileLen; int bytes; int32_t tics; int32_t ticScale; };
  const Case cases[] = {
      {16, 7, 2, 1},               // a 16-byte file: bar 0..2
      {0, 7, 0, 1},                // an empty file
      {210000, 7, 30000, 1},       // exactly 30000 rows
      {210007, 7, 15000, 2},       // one row more halves the steps
      {4000000, 7, 28571, 20},     // 571428 rows
      {2147483647, 49, 29997, 1461},
      {100, 0, 0, 1},              // too narrow: nothing to show
  };
  for (const Case& c : cases) {
    const ScrollScale s = scrollScale(c.fileLen, c.bytes);
    EXPECT_EQ(s.tics, c.tics) << "fileLen " << c.fileLen << " bytes " << c.bytes;
    EXPECT_EQ(s.ticScale, c.ticScale) << "fileLen " << c.fileLen << " bytes " << c.bytes;
  }
}

TEST(HexRows, BarPositionsMapToOffsetsAndBack) {
  const ScrollScale big = scrollScale(4000000, 7);  // 20 rows, 140 bytes a step
  EXPECT_EQ(topOffsetFor(3, big, 7), 420);
  EXPECT_EQ(barValueOf(419, big, 7), 2);
  EXPECT_EQ(barValueOf(420, big, 7), 3);
  EXPECT_EQ(topOffsetFor(big.tics, big, 7), 28571 * 140);
  // The shown position survives a change of scale.
  EXPECT_EQ(barValueFor(2000000, 28571, 4000000), 14285);
  EXPECT_EQ(barValueFor(0, 2, 16), 0);
  EXPECT_EQ(barValueFor(16, 2, 16), 2);
  EXPECT_EQ(barValueFor(500, 0, 0), 0);
}

TEST(HexRows, RowTextShowsOffsetHexLineAndCharacters) {
  struct Case { int32_t offset; const char* hex; const char* chars; int width; std::wstring row; };
  const Case cases[] = {
      {0, "41 42 43 44 45 46 47", "ABCDEFG", 43,
       L"00000000: 41 42 43 44 45 46 47 \u2502 ABCDEFG   "},
      {14, "7f 0a .. .. .. .. ..", "\x7f.     ", 60,
       L"0000000e: 7f 0a .. .. .. .. .. \u2502 \u2302.         "},
      {0x12345678, "00", ".", 14, L"12345678: 00 \u2502"},
      {0, "00", ".", 0, L""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hexRowText(c.offset, c.hex, c.chars, c.width), c.row) << "offset " << c.offset << " width " << c.width;
}

}  // namespace
}  // namespace brenmarrow
