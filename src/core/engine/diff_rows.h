// The rows of a side-by-side view of two aligned versions: each row shows
// up to bytesPerRow bytes of the older version beside the bytes of the
// newer version they became. A row never spans two pieces of the
// alignment, so every difference starts a row. Rows are computed on
// demand from the pieces (a 64 MiB file has millions of rows; the pieces
// are few).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/engine/alignment.h"
#include "core/engine/diff_regions.h"

namespace brenmarrow {

enum class CellKind : uint8_t { None, Same, Changed, Deleted, Inserted };

struct DiffRow {
  int64_t oldOffset = 0;  // of the row's first older byte (where it would be when it has none)
  int64_t newOffset = 0;
  int oldCount = 0;       // older bytes in the row
  int newCount = 0;
  bool same = true;       // the row lies in an unchanged piece

  // The kind of the row's i-th cell on each side; None past its bytes.
  CellKind oldCell(int i) const;
  CellKind newCell(int i) const;
};

class DiffRows {
 public:
  DiffRows() = default;
  DiffRows(std::vector<AlignedPiece> pieces, std::vector<DiffRegion> regions, int bytesPerRow);

  // Lays the rows out anew for another width (at least one byte a row).
  void setBytesPerRow(int bytesPerRow);
  int bytesPerRow() const { return width; }

  int64_t rowCount() const { return rows; }
  // Row index in 0 .. rowCount() - 1.
  DiffRow row(int64_t index) const;

  size_t differenceCount() const { return regions.size(); }
  const DiffRegion& difference(size_t i) const { return regions[i]; }
  // The row where difference i starts.
  int64_t rowOfDifference(size_t i) const;
  // The first difference starting at or after row; differenceCount() when none.
  size_t differenceFrom(int64_t row) const;

 private:
  std::vector<AlignedPiece> pieces;
  std::vector<DiffRegion> regions;
  std::vector<int64_t> firstRow;     // per piece, and one past the last
  std::vector<size_t> regionPiece;   // per region, the piece it starts with
  int width = 1;
  int64_t rows = 0;
};

}  // namespace brenmarrow
