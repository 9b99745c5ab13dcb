// Assembling an alignment: the ordered backbone of anchors, the gaps between
// them refined by a byte diff, the other anchors kept as moved ranges.
#include "core/engine/alignment.h"

#include <algorithm>
#include <cstring>

#include "core/engine/alignment_anchors.h"
#include "core/engine/byte_diff.h"

namespace brenmarrow {

namespace {

// The anchor length: the smallest block unless the older version has more
// blocks than the index may hold; then the length that keeps it within.
int32_t chooseBlock(int64_t olderLength, const AlignmentLimits& limits) {
  int64_t k = limits.smallestBlock > 0 ? limits.smallestBlock : 1;
  if (limits.maxBlocks > 0 && olderLength / k > limits.maxBlocks) k = (olderLength + limits.maxBlocks - 1) / limits.maxBlocks;
  return static_cast<int32_t>(k);
}

// The heaviest chain (by bytes) of matches that keep their order in the
// older version too: the matches are in newer order, so a chain is an
// increasing run of older starts. A match grown a few bytes too far into an
// edit may overlap the next one in the older version by up to overlapSlack
// bytes; the overlap is cut off when the pieces are built. A Fenwick tree
// over the older ends finds the best chain ending early enough for each.
constexpr int64_t overlapSlack = 16;

std::vector<bool> heaviestOrderedChain(const std::vector<AnchorMatch>& matches) {
  const size_t count = matches.size();
  std::vector<int64_t> ends(count);
  for (size_t i = 0; i < count; ++i) ends[i] = matches[i].oldStart + matches[i].length;
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());

  struct Best {
    int64_t weight = 0;
    int64_t match = -1;
  };
  std::vector<Best> tree(ends.size() + 1);
  std::vector<int64_t> parent(count, -1);
  std::vector<int64_t> weight(count, 0);
  for (size_t i = 0; i < count; ++i) {
    Best best;
    // Ends <= this start (plus the slack): the first upper_bound positions of the tree.
    const int64_t latestEnd = matches[i].oldStart + std::min(overlapSlack, matches[i].length - 1);
    for (size_t p = std::upper_bound(ends.begin(), ends.end(), latestEnd) - ends.begin(); p > 0; p -= p & (~p + 1))
      if (tree[p].weight > best.weight) best = tree[p];
    weight[i] = best.weight + matches[i].length;
    parent[i] = best.match;
    size_t at = std::lower_bound(ends.begin(), ends.end(), matches[i].oldStart + matches[i].length) - ends.begin() + 1;
    for (; at < tree.size(); at += at & (~at + 1))
      if (tree[at].weight < weight[i]) tree[at] = Best{weight[i], static_cast<int64_t>(i)};
  }
  std::vector<bool> onChain(count, false);
  int64_t last = -1;
  for (size_t i = 0; i < count; ++i)
    if (last < 0 || weight[i] > weight[static_cast<size_t>(last)]) last = static_cast<int64_t>(i);
  for (int64_t i = last; i >= 0; i = parent[static_cast<size_t>(i)]) onChain[static_cast<size_t>(i)] = true;
  return onChain;
}

// Builds the ordered pieces, merging neighbours of one kind.
class PieceBuilder {
 public:
  PieceBuilder(ByteSpan olderSpan, ByteSpan newerSpan, const AlignmentLimits& l, std::vector<AlignedPiece>& out)
      : older(olderSpan), newer(newerSpan), limits(l), pieces(out) {}

  void add(int64_t oldStart, int64_t oldLength, int64_t newStart, int64_t newLength, bool same) {
    if (oldLength == 0 && newLength == 0) return;
    if (!pieces.empty()) {
      AlignedPiece& last = pieces.back();
      if (last.same == same && last.oldEnd() == oldStart && last.newEnd() == newStart) {
        last.oldLength += oldLength;
        last.newLength += newLength;
        return;
      }
    }
    pieces.push_back(AlignedPiece{oldStart, oldLength, newStart, newLength, same});
  }

  // The gap [oldFrom, oldTo) of the older version became [newFrom, newTo).
  // A gap holding moved ranges stays one replacement around them.
  void gap(int64_t oldFrom, int64_t oldTo, int64_t newFrom, int64_t newTo, bool holdsMoved) {
    if (holdsMoved) {
      add(oldFrom, oldTo - oldFrom, newFrom, newTo - newFrom, false);
      return;
    }
    int64_t shorter = std::min(oldTo - oldFrom, newTo - newFrom);
    int64_t head = commonForward(older.data + oldFrom, newer.data + newFrom, shorter);
    int64_t tail = commonBackward(older.data + oldTo, newer.data + newTo, shorter - head);
    add(oldFrom, head, newFrom, head, true);
    diffMiddle(oldFrom + head, oldTo - tail, newFrom + head, newTo - tail);
    add(oldTo - tail, tail, newTo - tail, tail, true);
  }

 private:
  // A middle of equal lengths was overwritten in place (how a save changes
  // its values): its bytes pair by position. Otherwise the byte diff pairs
  // them when it can.
  void diffMiddle(int64_t oldFrom, int64_t oldTo, int64_t newFrom, int64_t newTo) {
    const int64_t oldLength = oldTo - oldFrom, newLength = newTo - newFrom;
    if (oldLength == newLength) {
      for (int64_t i = 0; i < oldLength; ++i)
        add(oldFrom + i, 1, newFrom + i, 1, older.data[oldFrom + i] == newer.data[newFrom + i]);
      return;
    }
    if (oldLength > 0 && newLength > 0 && oldLength + newLength <= limits.diffSpan &&
        diffBytes(older.data + oldFrom, oldLength, newer.data + newFrom, newLength, limits.diffEdits, runs)) {
      for (const DiffRun& r : runs) {
        add(oldFrom, r.oldLength, newFrom, r.newLength, r.same);
        oldFrom += r.oldLength;
        newFrom += r.newLength;
      }
      return;
    }
    add(oldFrom, oldLength, newFrom, newLength, false);
  }

  ByteSpan older, newer;
  const AlignmentLimits& limits;
  std::vector<AlignedPiece>& pieces;
  std::vector<DiffRun> runs;
};

}  // namespace

Alignment Alignment::of(ByteSpan older, ByteSpan newer, const AlignmentLimits& limits) {
  Alignment al;
  al.oldLen = older.length;
  al.newLen = newer.length;
  al.block = chooseBlock(older.length, limits);
  PieceBuilder build(older, newer, limits, al.backbone);
  if (older.length == newer.length &&
      (older.length == 0 || std::memcmp(older.data, newer.data, static_cast<size_t>(older.length)) == 0)) {
    build.add(0, older.length, 0, newer.length, true);
    al.shared = newer.length;
    return al;
  }

  std::vector<AnchorMatch> matches = findAnchors(older, newer, al.block);
  std::vector<bool> onChain = heaviestOrderedChain(matches);
  int64_t oldAt = 0, newAt = 0;
  bool holdsMoved = false;
  for (size_t i = 0; i < matches.size(); ++i) {
    AnchorMatch m = matches[i];
    if (onChain[i] && m.oldStart < oldAt) {  // overlaps the previous one: cut its head
      const int64_t cut = oldAt - m.oldStart;
      m.oldStart += cut;
      m.newStart += cut;
      m.length -= cut;
    }
    if (!onChain[i]) {
      al.movedRanges.push_back(AlignedPiece{m.oldStart, m.length, m.newStart, m.length, true});
      holdsMoved = true;
      continue;
    }
    build.gap(oldAt, m.oldStart, newAt, m.newStart, holdsMoved);
    build.add(m.oldStart, m.length, m.newStart, m.length, true);
    oldAt = m.oldStart + m.length;
    newAt = m.newStart + m.length;
    holdsMoved = false;
  }
  build.gap(oldAt, older.length, newAt, newer.length, holdsMoved);

  std::sort(al.movedRanges.begin(), al.movedRanges.end(),
            [](const AlignedPiece& x, const AlignedPiece& y) { return x.oldStart < y.oldStart; });
  al.movedReach.resize(al.movedRanges.size());
  int64_t reach = 0;
  for (size_t i = 0; i < al.movedRanges.size(); ++i) {
    reach = std::max(reach, al.movedRanges[i].oldEnd());
    al.movedReach[i] = reach;
    al.shared += al.movedRanges[i].newLength;
  }
  for (const AlignedPiece& p : al.backbone)
    if (p.same) al.shared += p.newLength;
  return al;
}

void Alignment::placesOf(int64_t oldOffset, int maxPlaces, std::vector<int64_t>& out) const {
  out.clear();
  if (oldOffset < 0 || oldOffset >= oldLen || maxPlaces <= 0) return;
  auto piece = std::upper_bound(backbone.begin(), backbone.end(), oldOffset,
                                [](int64_t o, const AlignedPiece& p) { return o < p.oldEnd(); });
  if (piece == backbone.end()) return;
  const AlignedPiece& p = *piece;
  if (p.same) {
    out.push_back(oldOffset - p.oldStart + p.newStart);
    return;
  }
  // Moved ranges holding the offset: those starting at or before it whose
  // reach (the furthest end so far) passes it.
  size_t i = std::upper_bound(movedRanges.begin(), movedRanges.end(), oldOffset,
                              [](int64_t o, const AlignedPiece& m) { return o < m.oldStart; }) - movedRanges.begin();
  while (i > 0 && movedReach[i - 1] > oldOffset) {
    const AlignedPiece& m = movedRanges[--i];
    if (oldOffset < m.oldEnd()) out.push_back(oldOffset - m.oldStart + m.newStart);
  }
  if (!out.empty()) {
    std::sort(out.begin(), out.end());
    if (out.size() > static_cast<size_t>(maxPlaces)) out.resize(static_cast<size_t>(maxPlaces));
    return;
  }
  if (p.newLength == p.oldLength) {
    out.push_back(oldOffset - p.oldStart + p.newStart);
    return;
  }
  if (p.newLength == 0) {
    // Deleted: where it was cut out, as far into the newer version as it was
    // into the deletion. In bytes that repeat, a changed value often aligns
    // as deleted here and inserted nearby; a drift around this place finds it.
    if (newLen > 0) out.push_back(std::min(p.newStart + (oldOffset - p.oldStart), newLen - 1));
    return;
  }
  int64_t from = p.newStart, to = p.newEnd();
  if (p.newLength > maxPlaces) {
    int64_t centre = p.newStart + (oldOffset - p.oldStart) * p.newLength / p.oldLength;
    from = std::max(p.newStart, std::min(centre - maxPlaces / 2, to - maxPlaces));
    to = from + maxPlaces;
  }
  for (int64_t at = from; at < to; ++at) out.push_back(at);
}

}  // namespace brenmarrow
