/*
 * Checks how DiffRows lays aligned pieces of an old and a new file out as rows of a fixed byte
 * width, and how it finds the row of each difference region. Each piece starts a new row, so a
 * change never shares a row with equal bytes. cells() turns a row into a string of its offsets and
 * the kind of each cell on both sides, so that every expected row can be written as one string.
 * The last test also changes the width and checks that the row of each difference follows.
 */
#include "core/engine/diff_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace brenmarrow {
namespace {

// Equal bytes always have the same length on both sides, so same() repeats len; replaced() takes
// the two lengths apart, and either may be 0.
AlignedPiece same(int64_t o, int64_t n, int64_t len) { return AlignedPiece{o, len, n, len, true}; }
AlignedPiece replaced(int64_t o, int64_t ol, int64_t n, int64_t nl) { return AlignedPiece{o, ol, n, nl, false}; }

// One row as text: "old@count/new@count" and the cell kinds of both sides.
std::string cells(const DiffRow& r, int width) {
  // Indexed by the CellKind value; the expected strings rely on the order empty, same, changed,
  // deleted, inserted.
  static const char mark[] = {'.', '=', 'c', 'd', 'i'};
  std::string text;
  for (int i = 0; i < width; ++i) text += mark[static_cast<int>(r.oldCell(i))];
  text += '|';
  for (int i = 0; i < width; ++i) text += mark[static_cast<int>(r.newCell(i))];
  return std::to_string(r.oldOffset) + "/" + std::to_string(r.newOffset) + " " + text;
}

// Each entry of rows is the cells() text expected for the row of that index, for all rows in
// order.
struct RowsCase {
  const char* name;
  std::vector<AlignedPiece> pieces;
  int width;
  std::vector<std::string> rows;
};

TEST(DiffRows, RowsOfEachKindOfPiece) {
  const RowsCase cases[] = {
      {"equal files", {same(0, 0, 6)}, 4, {"0/0 ====|====", "4/4 ==..|==.."}},
      {"a changed value keeps its row apart",
       {same(0, 0, 3), replaced(3, 2, 3, 2), same(5, 5, 3)},
       4,
       {"0/0 ===.|===.", "3/3 cc..|cc..", "5/5 ===.|===."}},
      {"an insertion has no older bytes",
       {same(0, 0, 2), replaced(2, 0, 2, 5), same(2, 7, 2)},
       4,
       {"0/0 ==..|==..", "2/2 ....|iiii", "2/6 ....|i...", "2/7 ==..|==.."}},
      {"a deletion has no newer bytes", {replaced(0, 3, 0, 0), same(3, 0, 1)}, 2,
       {"0/0 dd|..", "2/0 d.|..", "3/0 =.|=."}},
      {"a longer replacement changes, then inserts", {replaced(0, 2, 0, 5)}, 4, {"0/0 cc..|ccii", "2/4 ....|i..."}},
      {"files with nothing in common", {replaced(0, 3, 0, 3)}, 8, {"0/0 ccc.....|ccc....."}},
      {"one byte a row", {same(0, 0, 1), replaced(1, 1, 1, 0)}, 1, {"0/0 =|=", "1/1 d|."}},
  };
  for (const RowsCase& c : cases) {
    SCOPED_TRACE(c.name);
    // No regions are passed, since only the row layout is checked here.
    const DiffRows rows(c.pieces, {}, c.width);
    // Asserted first so that row(i) is never asked for past the last row.
    ASSERT_EQ(rows.rowCount(), static_cast<int64_t>(c.rows.size()));
    for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(cells(rows.row(static_cast<int64_t>(i)), c.width), c.rows[i]);
  }
}

TEST(DiffRows, EmptyFilesHaveNoRows) {
  EXPECT_EQ(DiffRows({}, {}, 8).rowCount(), 0);
  // With no differences at all, differenceFrom gives 0, which is also the count.
  EXPECT_EQ(DiffRows({}, {}, 8).differenceFrom(0), 0u);
}

TEST(DiffRows, DifferencesStartRowsAndFollowTheWidth) {
  // 20 same, 4 changed, 2 same, 1 changed (merged with the 4 into one region), 30 same, 8 inserted.
  const std::vector<AlignedPiece> pieces = {same(0, 0, 20), replaced(20, 4, 20, 4), same(24, 24, 2),
                                            replaced(26, 1, 26, 1), same(27, 27, 30), replaced(57, 0, 57, 8)};
  // The first region spans bytes 20 to 26: the 4 changed, the 2 equal and the 1 changed byte, so
  // three pieces on rows 3 to 5 count as one difference.
  const std::vector<DiffRegion> regions = {{20, 7, 20, 7}, {57, 0, 57, 8}};
  DiffRows rows(pieces, regions, 8);
  ASSERT_EQ(rows.differenceCount(), 2u);
  EXPECT_EQ(rows.rowOfDifference(0), 3);  // 20 same bytes take rows 0..2
  EXPECT_EQ(rows.row(3).oldOffset, 20);
  EXPECT_EQ(rows.rowOfDifference(1), 10);  // 3 + 1 + 1 + 1 + 4 rows of 30
  EXPECT_EQ(rows.row(10).newOffset, 57);
  // differenceFrom gives the index of the next difference from a row on: with differences on rows
  // 3 and 10, row 4 gives 1 and row 11 gives 2, the count, meaning none follows.
  EXPECT_EQ(rows.differenceFrom(0), 0u);
  EXPECT_EQ(rows.differenceFrom(4), 1u);
  EXPECT_EQ(rows.differenceFrom(11), 2u);

  // Rows are laid out again for 16 bytes: the 20 equal bytes take rows 0 and 1 (16 and 4).
  rows.setBytesPerRow(16);
  EXPECT_EQ(rows.rowOfDifference(0), 2);
  EXPECT_EQ(rows.rowOfDifference(1), 7);  // 2 + 1 + 1 + 1 + 2
  EXPECT_EQ(rows.row(rows.rowOfDifference(1)).newCell(0), CellKind::Inserted);
}

}  // namespace
}  // namespace brenmarrow
