/*
 * Turns each changed piece of the alignment into a region, in order. It extends the previous
 * region instead when just one unchanged piece shorter than mergeGap lies between them. Example:
 * changed old 10..12, same 12..14, changed 14..16 gives one region 10..16.
 */
#include "core/engine/diff_regions.h"

#include <cstddef>

namespace brenmarrow {

std::vector<DiffRegion> diffRegions(const Alignment& alignment) {
  std::vector<DiffRegion> regions;
  const std::vector<AlignedPiece>& pieces = alignment.pieces();
  for (size_t i = 0; i < pieces.size(); ++i) {
    const AlignedPiece& p = pieces[i];
    if (p.same) continue;
    // A short unchanged run between this and the last region joins them.
    if (!regions.empty() && i >= 2 && pieces[i - 1].same && pieces[i - 1].newLength < mergeGap) {
      DiffRegion& last = regions.back();
      // The ends must meet the gap piece exactly, so only a gap that directly follows the last
      // region can merge it with the next.
      if (last.oldStart + last.oldLength == pieces[i - 1].oldStart &&
          last.newStart + last.newLength == pieces[i - 1].newStart) {
        last.oldLength = p.oldEnd() - last.oldStart;
        last.newLength = p.newEnd() - last.newStart;
        continue;
      }
    }
    regions.push_back(DiffRegion{p.oldStart, p.oldLength, p.newStart, p.newLength});
  }
  return regions;
}

}  // namespace brenmarrow
