// Hex-dump row arithmetic: bytes per row, the rows a view may start at, the
// coarse bar over them, byte columns and row text.
#include "core/hex_rows.h"

#include <vector>

#include <gtest/gtest.h>

namespace brenmarrow {
namespace {

TEST(HexRows, BytesPerRowFollowsTheViewWidth) {
  struct Case { int width; int bytes; };
  const Case cases[] = {{43, 7}, {16, 1}, {15, 0}, {12, 0}, {0, -3}, {211, 49}, {78, 16}, {998, 246}};
  for (const Case& c : cases) EXPECT_EQ(bytesPerRow(c.width), c.bytes) << "width " << c.width;
}

TEST(HexRows, LastTopRowHoldsTheLastByte) {
  struct Case { int64_t fileLen; int bytes; int64_t row; };
  const Case cases[] = {
      {16, 7, 2},                     // 0..6, 7..13, 14..15
      {14, 7, 1},                     // an exact multiple: the full last row, not the empty one after it
      {0, 7, 0},                      // an empty file
      {1, 7, 0},
      {104857600, 16, 6553599},       // 100 MiB
      {2147483647, 1, 2147483646},    // the largest file, one byte a row
      {2147483647, 246, 8729608},
      {100, 0, 0},                    // too narrow: nothing to show
  };
  for (const Case& c : cases)
    EXPECT_EQ(lastTopRow(c.fileLen, c.bytes), c.row) << "fileLen " << c.fileLen << " bytes " << c.bytes;
}

TEST(HexRows, CoarseBarFollowsTheRow) {
  EXPECT_EQ(barSteps(0), 0);
  EXPECT_EQ(barSteps(2), 2);
  EXPECT_EQ(barSteps(30000), 30000);
  EXPECT_EQ(barSteps(2147483646), 30000);
  // Fewer rows than steps: one step a row, both ways.
  for (int64_t row = 0; row <= 2; ++row) {
    EXPECT_EQ(barValueOfRow(row, 2), row);
    EXPECT_EQ(rowOfBarValue(static_cast<int32_t>(row), 2), row);
  }
  // Many rows: the ends map onto the bar's ends, a row in between moves the
  // bar only when it crosses a step.
  const int64_t last = 6553599;
  EXPECT_EQ(barValueOfRow(0, last), 0);
  EXPECT_EQ(barValueOfRow(last, last), 30000);
  EXPECT_EQ(rowOfBarValue(30000, last), last);
  EXPECT_EQ(rowOfBarValue(0, last), 0);
  EXPECT_EQ(barValueOfRow(last / 2, last), 14999);
  EXPECT_LE(rowOfBarValue(barValueOfRow(123456, last), last), 123456);
  // Out of range values are held at the ends.
  EXPECT_EQ(barValueOfRow(-5, last), 0);
  EXPECT_EQ(barValueOfRow(last + 9, last), 30000);
  EXPECT_EQ(rowOfBarValue(40000, last), last);
  EXPECT_EQ(barValueOfRow(7, 0), 0);
  EXPECT_EQ(rowOfBarValue(7, 0), 0);
}

TEST(HexRows, ByteColumnsMatchTheRowText) {
  const uint8_t bytes[] = {0x41, 0x42, 0x43};
  const std::wstring row = hexRowText(0, bytes, 3, 3, 80);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(row[static_cast<std::size_t>(hexColumn(i))], L'4') << i;
    EXPECT_EQ(row[static_cast<std::size_t>(charColumn(i, 3))], static_cast<wchar_t>(L'A' + i)) << i;
  }
}

TEST(HexRows, RowTextShowsOffsetHexLineAndCharacters) {
  const uint8_t abc[] = {'A', 'B', 'C', 'D', 'E', 'F', 'G'};
  const uint8_t tail[] = {0x7f, 0x0a};
  const uint8_t high[] = {0x80, 0xff, 0x20};
  struct Case { int64_t offset; const uint8_t* bytes; int inside; int count; int width; std::wstring row; };
  const Case cases[] = {
      {0, abc, 7, 7, 43, L"00000000: 41 42 43 44 45 46 47 \u2502 ABCDEFG   "},
      {14, tail, 2, 7, 60, L"0000000e: 7f 0a .. .. .. .. .. \u2502 \u2302.         "},
      {0x7ffffff0, high, 3, 3, 80, L"7ffffff0: 80 ff 20 \u2502 ..     "},
      {0x12345678, abc, 0, 1, 14, L"12345678: .. \u2502"},
      {0, abc, 1, 1, 0, L""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hexRowText(c.offset, c.bytes, c.inside, c.count, c.width), c.row)
        << "offset " << c.offset << " width " << c.width;
}

TEST(HexRows, WideRowsHoldEveryByte) {
  std::vector<uint8_t> bytes(246, 0x5a);
  const std::wstring row = hexRowText(0, bytes.data(), 246, 246, 2000);
  EXPECT_EQ(row.size(), 10u + 246 * 3 - 1 + 3 + 246 + 4);
  EXPECT_EQ(row[static_cast<std::size_t>(charColumn(245, 246))], L'Z');
}

}  // namespace
}  // namespace brenmarrow
