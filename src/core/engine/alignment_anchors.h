// The anchors of an alignment: ranges of the newer version equal to a range
// of the older one, grown from blocks that occur once in the older version.
#pragma once

#include <cstdint>
#include <vector>

#include "core/engine/alignment.h"

namespace brenmarrow {

struct AnchorMatch {
  int64_t oldStart = 0;
  int64_t newStart = 0;
  int64_t length = 0;
};

// The matches in the order of the newer version, never overlapping there.
// The older version is indexed in blocks of blockLength bytes at multiples
// of it; every position of the newer version is looked up by a rolling hash
// until a block is found, and each found block is grown both ways as long as
// the bytes stay equal (backwards no further than the previous match).
std::vector<AnchorMatch> findAnchors(ByteSpan older, ByteSpan newer, int32_t blockLength);

// How many bytes from the start of a and b are equal, at most max.
int64_t commonForward(const uint8_t* a, const uint8_t* b, int64_t max);
// How many bytes before the ends a and b are equal, at most max.
int64_t commonBackward(const uint8_t* aEnd, const uint8_t* bEnd, int64_t max);

}  // namespace brenmarrow
