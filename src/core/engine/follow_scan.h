// A narrowing pass that follows moved data: each offset of the previous list
// is carried through the alignment of the previous pass's snapshot with the
// file as it is now, and the value is looked for at the places it went to
// (and, with drift, around them) instead of at the old offset.
#pragma once

#include <cstdint>
#include <vector>

#include "core/engine/alignment.h"
#include "core/support/xstr.h"

namespace brenmarrow {

class OffsetSink;

// What a value test looks at: the bytes at a place now, and the bytes at
// the previous offset in the snapshot.
struct FollowedValue {
  const uint8_t* now;
  const uint8_t* then;
};

// The rules of one following pass: where the new list's offsets may lie.
struct FollowRange {
  int64_t start = 0;
  int64_t end = 0;  // exclusive: the last offset at which the value still fits, plus one
  int32_t step = 1;
  int64_t drift = 0;
};

// What the pass tells the log.
struct FollowReport {
  int64_t followed = 0;        // previous offsets whose data is now elsewhere
  std::vector<int64_t> moves;  // the distinct distances they moved, first ones found
  bool stopped = false;
};

// Places of one previous offset looked at, at most.
constexpr int maxPlacesPerOffset = 4096;

// Walks the previous list in sink, keeps the places where keep(value)
// holds (width bytes at the place now, width bytes at the previous offset
// in the snapshot), ascending and each once, and hands them to sink. The
// places of a previous offset are those placesOf(offset, out) gives.
template <class Places, class Keep>
FollowReport followList(OffsetSink& sink, Places&& placesOf, ByteSpan now, ByteSpan then, int width,
                        const FollowRange& range, Keep&& keep);

// The places of an offset through an alignment.
struct AlignedPlaces {
  const Alignment& alignment;
  void operator()(int64_t offset, std::vector<int64_t>& out) const {
    alignment.placesOf(offset, maxPlacesPerOffset, out);
  }
};
// The offset itself: narrowing at the same offsets.
struct SamePlaces {
  void operator()(int64_t offset, std::vector<int64_t>& out) const { out.assign(1, offset); }
};

// Every offset of the range now whose data the snapshot held (unchanged
// data, moved or not, and bytes overwritten in place), compared with the
// value there in the snapshot; alignment null compares at the same
// offsets. The hits where keep(value) holds go to sink, ascending. False
// when the sink stopped the scan.
template <class Keep>
bool scanAgainstSnapshot(OffsetSink& sink, const Alignment* alignment, ByteSpan now, ByteSpan then, int width,
                         const FollowRange& range, Keep&& keep);

// "+100", "+100, -52", "+100, -52, +8, ..." for a report's moves.
XStr describeMoves(const std::vector<int64_t>& moves);

}  // namespace brenmarrow

#include "core/engine/follow_scan_impl.h"
