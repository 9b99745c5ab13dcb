/*
 * Lays the aligned pieces out as fixed-width rows. firstRow keeps a running total of rows per
 * piece, so a row index is found by binary search, and its offsets and counts come from that one
 * piece. regionPiece ties each region to the piece it starts with, so each difference maps
 * straight to a row. setBytesPerRow needs the pieces set first, as the constructor does.
 */
#include "core/engine/diff_rows.h"

#include <algorithm>

namespace brenmarrow {

CellKind DiffRow::oldCell(int i) const {
  if (i >= oldCount) return CellKind::None;
  if (same) return CellKind::Same;
  // Cells present on both sides are changes; cells only on the older side are deletions.
  return i < newCount ? CellKind::Changed : CellKind::Deleted;
}

CellKind DiffRow::newCell(int i) const {
  if (i >= newCount) return CellKind::None;
  if (same) return CellKind::Same;
  return i < oldCount ? CellKind::Changed : CellKind::Inserted;
}

DiffRows::DiffRows(std::vector<AlignedPiece> alignedPieces, std::vector<DiffRegion> diffs, int bytesPerRow)
    : pieces(std::move(alignedPieces)), regions(std::move(diffs)) {
  // A region starts where a changed piece starts at both of its offsets.
  size_t p = 0;
  for (const DiffRegion& r : regions) {
    while (p < pieces.size() &&
           (pieces[p].same || pieces[p].oldStart != r.oldStart || pieces[p].newStart != r.newStart))
      ++p;
    regionPiece.push_back(std::min(p, pieces.empty() ? 0 : pieces.size() - 1));
  }
  setBytesPerRow(bytesPerRow);
}

void DiffRows::setBytesPerRow(int bytesPerRow) {
  width = std::max(bytesPerRow, 1);
  firstRow.assign(1, 0);
  for (const AlignedPiece& piece : pieces) {
    const int64_t longer = std::max(piece.oldLength, piece.newLength);
    // A piece takes rows for its longer side, rounded up: lengths 5 and 9 at width 4 give 3 rows;
    // a piece empty on both sides gets 0 rows.
    firstRow.push_back(firstRow.back() + (longer + width - 1) / width);
  }
  rows = firstRow.back();
}

DiffRow DiffRows::row(int64_t index) const {
  // The last piece whose first row is at or before index and that has rows.
  const size_t p = static_cast<size_t>(std::upper_bound(firstRow.begin(), firstRow.end() - 1, index) - firstRow.begin()) - 1;
  const AlignedPiece& piece = pieces[p];
  const int64_t into = (index - firstRow[p]) * width;
  DiffRow r;
  r.oldOffset = piece.oldStart + std::min(into, piece.oldLength);
  r.newOffset = piece.newStart + std::min(into, piece.newLength);
  r.oldCount = static_cast<int>(std::clamp<int64_t>(piece.oldLength - into, 0, width));
  r.newCount = static_cast<int>(std::clamp<int64_t>(piece.newLength - into, 0, width));
  r.same = piece.same;
  return r;
}

int64_t DiffRows::rowOfDifference(size_t i) const { return firstRow[regionPiece[i]]; }

size_t DiffRows::differenceFrom(int64_t row) const {
  size_t i = 0;
  while (i < regions.size() && rowOfDifference(i) < row) ++i;
  return i;
}

}  // namespace brenmarrow
