// Alignment of two versions of a file: which byte ranges stayed the same
// (possibly at another offset) and which were inserted, deleted or replaced.
//
// Saves change by small edits between long unchanged stretches that shift
// when something before them grows or shrinks. The alignment therefore looks
// for anchors first: blocks of the older version that occur once in it, found
// in the newer version by a rolling hash at every position and grown byte by
// byte in both directions. The anchors that keep their order in both versions
// (the heaviest such chain) form the backbone; the gaps between them are
// refined by a byte diff when they are small, so a changed value stands out
// exactly. Anchors off the backbone are moved ranges. Repeated blocks and
// zero-filled areas never anchor (they are not unique) but are crossed by the
// growing of anchors around them. Memory is bounded by the number of blocks
// indexed: a large file is indexed in coarser blocks, never refused.
#pragma once

#include <cstdint>
#include <vector>

namespace brenmarrow {

struct ByteSpan {
  const uint8_t* data = nullptr;
  int64_t length = 0;
};

// One range of the older version and the range of the newer version it
// became. same: the bytes are equal (the lengths are too). Otherwise the
// range was replaced; an empty older range is an insertion, an empty newer
// range a deletion.
struct AlignedPiece {
  int64_t oldStart = 0;
  int64_t oldLength = 0;
  int64_t newStart = 0;
  int64_t newLength = 0;
  bool same = false;

  int64_t oldEnd() const { return oldStart + oldLength; }
  int64_t newEnd() const { return newStart + newLength; }
};

struct AlignmentLimits {
  int32_t smallestBlock = 32;         // the anchor length for files of up to maxBlocks blocks
  int64_t maxBlocks = int64_t(1) << 20;  // blocks indexed at most (sets the memory used)
  int64_t diffSpan = 8192;            // gaps longer than this (both sides together) are not byte-diffed
  int32_t diffEdits = 256;            // a byte diff needing more edits leaves its gap one replacement
};

class Alignment {
 public:
  Alignment() = default;
  static Alignment of(ByteSpan older, ByteSpan newer, const AlignmentLimits& limits = AlignmentLimits());

  // In order in both versions, together covering each of them wholly.
  const std::vector<AlignedPiece>& pieces() const { return backbone; }
  // Equal ranges found elsewhere in the older version, each lying in the
  // newer range of a replaced piece; ordered by their older start.
  const std::vector<AlignedPiece>& moved() const { return movedRanges; }

  int64_t olderLength() const { return oldLen; }
  int64_t newerLength() const { return newLen; }
  // Bytes of the newer version that stayed the same, moved or not.
  int64_t sharedBytes() const { return shared; }
  // At least half of the larger version stayed the same.
  bool sharesHalf() const { return 2 * shared >= (oldLen > newLen ? oldLen : newLen); }
  // The anchor length used.
  int32_t blockLength() const { return block; }

  // The offsets of the newer version where the byte at oldOffset of the
  // older version may be now, ascending, at most maxPlaces: one place when
  // it stayed the same or lies in a replacement of its own length (its place
  // in it), every place of a replacement of another length (the maxPlaces
  // nearest its proportional place); for a deleted byte, the place as far
  // from the cut in the newer version as it was from the deletion's start.
  void placesOf(int64_t oldOffset, int maxPlaces, std::vector<int64_t>& out) const;

 private:
  std::vector<AlignedPiece> backbone;
  std::vector<AlignedPiece> movedRanges;
  std::vector<int64_t> movedReach;  // the furthest older end of movedRanges[0..i]
  int64_t oldLen = 0;
  int64_t newLen = 0;
  int64_t shared = 0;
  int32_t block = 0;
};

}  // namespace brenmarrow
