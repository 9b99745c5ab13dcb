// Block index of the older version and the rolling-hash walk of the newer.
#include "core/engine/alignment_anchors.h"

#include <algorithm>
#include <cstring>

namespace brenmarrow {

namespace {

constexpr uint64_t hashBase = 0x100000001b3ULL;      // odd: powers never vanish mod 2^64
constexpr uint64_t mixFactor = 0x9e3779b97f4a7c15ULL;  // spreads the hash over the slot bits

uint64_t blockHash(const uint8_t* p, int32_t length) {
  uint64_t h = 0;
  for (int32_t i = 0; i < length; ++i) h = h * hashBase + p[i];
  return h;
}

// Open addressing from hash to block number; a hash seen for two blocks
// (equal or colliding) marks its entry ambiguous, so it never anchors.
class BlockIndex {
 public:
  static constexpr uint32_t empty = 0xffffffffu;
  static constexpr uint32_t ambiguous = 0xfffffffeu;

  explicit BlockIndex(int64_t blocks) {
    int shiftBits = 1;
    while ((int64_t(1) << shiftBits) < 2 * blocks) ++shiftBits;
    bits = shiftBits;
    entries.assign(size_t(1) << bits, Entry{0, empty});
  }

  void add(uint64_t hash, uint32_t blockNo) {
    Entry* e = find(hash);
    if (e->block == empty) {
      *e = Entry{check(hash), blockNo};
    } else {
      e->block = ambiguous;
    }
  }
  // The block of this hash, or empty / ambiguous.
  uint32_t lookup(uint64_t hash) const { return const_cast<BlockIndex*>(this)->find(hash)->block; }

 private:
  struct Entry {
    uint32_t check;
    uint32_t block;
  };
  static uint32_t check(uint64_t hash) { return static_cast<uint32_t>(hash * mixFactor); }
  Entry* find(uint64_t hash) {
    const uint64_t mixed = hash * mixFactor;
    const uint32_t c = static_cast<uint32_t>(mixed);
    const size_t mask = entries.size() - 1;
    size_t slot = static_cast<size_t>(mixed >> (64 - bits)) & mask;
    while (entries[slot].block != empty && entries[slot].check != c) slot = (slot + 1) & mask;
    return &entries[slot];
  }

  int bits = 1;
  std::vector<Entry> entries;
};

}  // namespace

int64_t commonForward(const uint8_t* a, const uint8_t* b, int64_t max) {
  int64_t i = 0;
  while (i + 8 <= max) {
    uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) break;
    i += 8;
  }
  while (i < max && a[i] == b[i]) ++i;
  return i;
}

int64_t commonBackward(const uint8_t* aEnd, const uint8_t* bEnd, int64_t max) {
  int64_t i = 0;
  while (i + 8 <= max) {
    uint64_t x, y;
    std::memcpy(&x, aEnd - i - 8, 8);
    std::memcpy(&y, bEnd - i - 8, 8);
    if (x != y) break;
    i += 8;
  }
  while (i < max && aEnd[-i - 1] == bEnd[-i - 1]) ++i;
  return i;
}

std::vector<AnchorMatch> findAnchors(ByteSpan older, ByteSpan newer, int32_t blockLength) {
  std::vector<AnchorMatch> matches;
  const int64_t k = blockLength;
  const int64_t blocks = older.length / k;
  if (blocks == 0 || newer.length < k) return matches;
  BlockIndex index(blocks);
  for (int64_t i = 0; i < blocks; ++i) index.add(blockHash(older.data + i * k, blockLength), static_cast<uint32_t>(i));

  uint64_t topPower = 1;  // hashBase^k: what the byte leaving the window weighs after the shift
  for (int64_t i = 0; i < k; ++i) topPower *= hashBase;

  const uint8_t* a = older.data;
  const uint8_t* b = newer.data;
  int64_t previousEnd = 0;     // in the newer version
  int64_t previousOldEnd = 0;  // in the older version
  int64_t pos = 0;
  while (pos + k <= newer.length) {
    uint64_t h = blockHash(b + pos, blockLength);
    for (;;) {
      const uint32_t blockNo = index.lookup(h);
      if (blockNo < BlockIndex::ambiguous) {
        const int64_t at = int64_t(blockNo) * k;
        if (std::memcmp(a + at, b + pos, static_cast<size_t>(k)) == 0) {
          // Backwards no further than the previous match, in the newer
          // version and, when this one ends past it there too, in the older:
          // in repeated or zero-filled bytes growing back would otherwise
          // claim bytes the previous match already paired.
          int64_t backMax = at < pos - previousEnd ? at : pos - previousEnd;
          if (at + k > previousOldEnd) backMax = std::min(backMax, std::max<int64_t>(0, at - previousOldEnd));
          int64_t back = commonBackward(a + at, b + pos, backMax);
          int64_t aRest = older.length - at - k, bRest = newer.length - pos - k;
          int64_t ahead = commonForward(a + at + k, b + pos + k, aRest < bRest ? aRest : bRest);
          matches.push_back(AnchorMatch{at - back, pos - back, back + k + ahead});
          previousEnd = pos + k + ahead;
          previousOldEnd = at + k + ahead;
          pos = previousEnd;
          break;
        }
      }
      if (pos + k >= newer.length) return matches;
      h = h * hashBase + b[pos + k] - b[pos] * topPower;
      ++pos;
    }
  }
  return matches;
}

}  // namespace brenmarrow
