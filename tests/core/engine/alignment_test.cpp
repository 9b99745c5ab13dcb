// The alignment of two versions of a file: a table of edits as saves see
// them (insertions, deletions, changed values, moved, repeated and
// zero-filled blocks) with the places an offset maps to, every alignment
// checked for consistency, and the byte diff of small inputs checked
// against the longest common subsequence by dynamic programming.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/engine/alignment.h"
#include "core/engine/byte_diff.h"

namespace brenmarrow {
namespace {

using Bytes = std::string;

// The bytes are deterministic for a seed. A small alphabet such as 4 makes repeats common, so the
// alignment meets many equally good candidate matches.
Bytes randomBytes(size_t n, unsigned seed, int alphabet = 256) {
  std::mt19937 gen(seed);
  Bytes out(n, '\0');
  for (char& c : out) c = static_cast<char>(gen() % alphabet);
  return out;
}

// Wraps the string's buffer without copying, so the span is usable only while the string lives
// unchanged.
ByteSpan span(const Bytes& b) { return ByteSpan{reinterpret_cast<const uint8_t*>(b.data()), int64_t(b.size())}; }

// The length of a longest common subsequence, by the textbook table.
int64_t lcsLength(const Bytes& a, const Bytes& b) {
  // Only two rows of the table are kept: row holds the previous i and next the current one,
  // swapped after each i. This keeps memory linear in b, and the answer ends in row. Example:
  // "abc" against "ac" gives 2.
  std::vector<int64_t> row(b.size() + 1, 0), next(b.size() + 1, 0);
  for (size_t i = 1; i <= a.size(); ++i) {
    for (size_t j = 1; j <= b.size(); ++j)
      next[j] = a[i - 1] == b[j - 1] ? row[j - 1] + 1 : std::max(row[j], next[j - 1]);
    std::swap(row, next);
  }
  return row[b.size()];
}

// What every alignment must satisfy: pieces in order covering both
// versions, same pieces equal, moved ranges equal and inside replacements,
// places of an unchanged byte holding that byte.
void expectConsistent(const Bytes& older, const Bytes& newer, const Alignment& al) {
  // oldAt and newAt are where the next piece must start in each version. shared sums the bytes of
  // same pieces plus moved ranges, which must equal sharedBytes.
  int64_t oldAt = 0, newAt = 0, shared = 0;
  for (const AlignedPiece& p : al.pieces()) {
    ASSERT_EQ(p.oldStart, oldAt);
    ASSERT_EQ(p.newStart, newAt);
    // Every piece covers at least one byte of one version; an empty piece is rejected.
    ASSERT_TRUE(p.oldLength > 0 || p.newLength > 0);
    if (p.same) {
      ASSERT_EQ(p.oldLength, p.newLength);
      ASSERT_EQ(older.compare(p.oldStart, p.oldLength, newer, p.newStart, p.newLength), 0);
      shared += p.newLength;
    }
    oldAt = p.oldEnd();
    newAt = p.newEnd();
  }
  EXPECT_EQ(oldAt, int64_t(older.size()));
  EXPECT_EQ(newAt, int64_t(newer.size()));
  // Each moved range must hold equal bytes in both versions, and its newer range must lie inside a
  // piece that is not same, that is, inside a replacement.
  for (const AlignedPiece& m : al.moved()) {
    ASSERT_EQ(older.compare(m.oldStart, m.oldLength, newer, m.newStart, m.newLength), 0);
    bool inside = false;
    for (const AlignedPiece& p : al.pieces())
      inside |= !p.same && m.newStart >= p.newStart && m.newEnd() <= p.newEnd();
    EXPECT_TRUE(inside) << "moved range at " << m.newStart << " lies outside every replacement";
    shared += m.newLength;
  }
  EXPECT_EQ(al.sharedBytes(), shared);
  std::vector<int64_t> places;
  for (const AlignedPiece& p : al.pieces()) {
    if (!p.same) continue;
    // Every seventh offset of each same piece is sampled. An unchanged byte must map to exactly
    // one place, and that place must hold the same byte.
    for (int64_t o = p.oldStart; o < p.oldEnd(); o += 7) {
      al.placesOf(o, 4096, places);
      ASSERT_EQ(places.size(), 1u);
      EXPECT_EQ(newer[places[0]], older[o]);
    }
  }
}

// One edit scenario: make builds both versions, and oldOffset looked up with placesOf must give
// exactly places.
struct EditCase {
  const char* name;
  std::function<void(Bytes& older, Bytes& newer)> make;
  int64_t oldOffset;                  // an offset of the older version
  std::vector<int64_t> places;        // where it is expected in the newer
  int64_t minShared;                  // the alignment keeps at least this many bytes
  // The expected sharesHalf result: true for every case that keeps most bytes, false for disjoint
  // or empty versions.
  bool sharesHalf;
};

// Seed-1 base of 3000 random bytes shared by most cases.
const Bytes base = randomBytes(3000, 1);

// Offsets in the half-open range [from, to), used where an offset may map anywhere in a replaced
// stretch.
std::vector<int64_t> range(int64_t from, int64_t to) {
  std::vector<int64_t> out;
  for (int64_t i = from; i < to; ++i) out.push_back(i);
  return out;
}

std::vector<EditCase> editCases() {
  return {
      {"equal", [](Bytes& o, Bytes& n) { o = n = base; }, 1234, {1234}, 3000, true},
      {"nothing in common is one replacement",
       [](Bytes& o, Bytes& n) { o = base; n = randomBytes(2000, 2); }, 10, range(0, 2000), 0, false},
      {"block inserted before the value",
       [](Bytes& o, Bytes& n) { o = base; n = base.substr(0, 500) + randomBytes(100, 3) + base.substr(500); },
       700, {800}, 3000, true},
      {"block deleted before the value",
       [](Bytes& o, Bytes& n) { o = base; n = base.substr(0, 200) + base.substr(500); }, 1000, {700}, 2700, true},
      {"deleted bytes are looked for beyond the cut",
       [](Bytes& o, Bytes& n) { o = base; n = base.substr(0, 200) + base.substr(500); }, 250, {250}, 2700, true},
      {"inserted block and changed 4-byte value",
       [](Bytes& o, Bytes& n) {
         o = base;
         n = base.substr(0, 300) + randomBytes(100, 4) + base.substr(300);
         // After 100 bytes are inserted at 300, older 1000..1003 sit at newer 1100..1103.
         // Overwriting them makes a replacement of its own length, so older 1001 still maps to
         // 1101, and 3000 - 4 = 2996 bytes stay shared.
         n.replace(1100, 4, "\x11\x22\x33\x44", 4);
       },
       1001, {1101}, 2996, true},
      {"value among repeated blocks",
       [](Bytes& o, Bytes& n) {
         Bytes unit = randomBytes(16, 5), repeated;
         // 40 copies of a 16-byte unit make 640 repeated bytes. The newer gets two more copies, 32
         // bytes, so the byte 600 past the repeats moves 32 later. It is flipped with XOR, so it
         // must be placed by position inside its own replacement.
         for (int i = 0; i < 40; ++i) repeated += unit;
         o = base.substr(0, 500) + repeated + base.substr(500, 1000);
         n = base.substr(0, 500) + repeated + unit + unit + base.substr(500, 1000);
         n[500 + 640 + 32 + 600] ^= 0x5a;
       },
       500 + 640 + 600, {500 + 640 + 32 + 600}, 2100, true},
      {"zero-filled area grows",
       [](Bytes& o, Bytes& n) {
         // The zero area grows from 1000 to 1100 bytes. Older 1450 is 50 bytes into the trailing
         // base, which sits at newer 1550. That byte is overwritten, leaving 1800 - 1 = 1799
         // shared.
         o = base.substr(0, 400) + Bytes(1000, '\0') + base.substr(400, 400);
         n = base.substr(0, 400) + Bytes(1100, '\0') + base.substr(400, 400);
         n[1500 + 50] = 7;
       },
       1400 + 50, {1500 + 50}, 1799, true},
      {"block moved behind another",
       [](Bytes& o, Bytes& n) {
         o = base;
         // The 300 bytes at 100..399 move behind the rest, starting in the newer at 100 + 2600 =
         // 2700. Older 150 is 50 into them, so it goes to 2750. Moved bytes count as shared,
         // giving all 3000.
         n = base.substr(0, 100) + base.substr(400, 2600) + base.substr(100, 300);
       },
       150, {2750}, 3000, true},
      {"value in a replacement of its own length keeps its place",
       [](Bytes& o, Bytes& n) {
         o = base;
         n = base;
         // 40 random bytes replace 40, so a value inside them keeps its offset 1010, and 2960
         // bytes stay shared.
         n.replace(1000, 40, randomBytes(40, 6));
       },
       1010, {1010}, 2960, true},
      {"value in a longer replacement is looked for everywhere in it",
       [](Bytes& o, Bytes& n) {
         o = base;
         // The older has ten 0x01 bytes at 1000, and the newer puts fifty 0xee bytes in their
         // place. Older 1005 may then be any of newer 1000..1049.
         o.replace(1000, 10, Bytes(10, '\x01'));
         n = o.substr(0, 1000) + Bytes(50, '\xee') + o.substr(1010);
       },
       1005, range(1000, 1050), 2990, true},
      {"older version empty", [](Bytes& o, Bytes& n) { o.clear(); n = base; }, 0, {}, 0, false},
      {"newer version empty", [](Bytes& o, Bytes& n) { o = base; n.clear(); }, 5, {}, 0, false},
  };
}

TEST(Alignment, EditsOfSavesMapOffsetsWhereTheDataWent) {
  AlignmentLimits limits;
  // smallestBlock is 16 for every case here. The random test below uses 8 and the default limits.
  limits.smallestBlock = 16;
  for (const EditCase& c : editCases()) {
    // All cases run in one test, so the case name tags each failure.
    SCOPED_TRACE(c.name);
    Bytes older, newer;
    c.make(older, newer);
    Alignment al = Alignment::of(span(older), span(newer), limits);
    expectConsistent(older, newer, al);
    std::vector<int64_t> places;
    // A cap of 4096 exceeds every expected list here (at most 2000 places), so no list is cut
    // short.
    al.placesOf(c.oldOffset, 4096, places);
    EXPECT_EQ(places, c.places);
    EXPECT_GE(al.sharedBytes(), c.minShared);
    EXPECT_EQ(al.sharesHalf(), c.sharesHalf);
  }
}

// Older 1000..1099 are replaced by newer 1000..1999. Older 1050 is halfway through, so its
// proportional place is 1000 + 0.5 × 1000 = 1500. A cap of 16 gives 1492..1507: eight places
// before it and seven after.
TEST(Alignment, PlacesInALongReplacementAreCappedAroundTheProportionalPlace) {
  Bytes older = base, newer = base.substr(0, 1000) + randomBytes(1000, 8) + base.substr(1100);
  Alignment al = Alignment::of(span(older), span(newer));
  std::vector<int64_t> places;
  al.placesOf(1050, 16, places);  // halfway through the 100 replaced bytes
  ASSERT_EQ(places.size(), 16u);
  EXPECT_EQ(places.front(), 1500 - 8);
  EXPECT_EQ(places.back(), 1500 + 7);
}

TEST(Alignment, LargeVersionsUseCoarserBlocksWithinTheLimit) {
  // 65536 bytes with maxBlocks 64 force a block length of 65536 / 64 = 1024. The 8-byte insertion
  // at 30000 still leaves every older byte shared.
  Bytes older = randomBytes(1 << 16, 9);
  Bytes newer = older.substr(0, 30000) + "inserted" + older.substr(30000);
  AlignmentLimits limits;
  limits.maxBlocks = 64;
  Alignment al = Alignment::of(span(older), span(newer), limits);
  EXPECT_EQ(al.blockLength(), (1 << 16) / 64);
  expectConsistent(older, newer, al);
  EXPECT_EQ(al.sharedBytes(), int64_t(older.size()));
}

// Random edits over a small alphabet (many repeats): every alignment is
// consistent; the byte diff keeps as many bytes as the longest common
// subsequence, and its runs cover both inputs.
TEST(Alignment, RandomEditsAreConsistentAndTheByteDiffIsOptimal) {
  std::mt19937 gen(11);
  std::vector<DiffRun> runs;
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    // Odd rounds draw from 4 symbols to force repeats, even rounds from 256. Lengths 0..299
    // include empty inputs.
    Bytes older = randomBytes(gen() % 300, gen(), round % 2 ? 4 : 256), newer = older;
    for (int edits = gen() % 6; edits > 0; --edits) {
      // at is 0 for an empty newer. The overwrite case checks at < size because at may equal size
      // on an empty string, while insert and erase accept at == size.
      size_t at = newer.empty() ? 0 : gen() % newer.size();
      switch (gen() % 3) {
        case 0: newer.insert(at, randomBytes(gen() % 20, gen(), 4)); break;
        case 1: newer.erase(at, gen() % 20); break;
        default: if (at < newer.size()) newer[at] = static_cast<char>(gen()); break;
      }
    }
    AlignmentLimits anchored;
    anchored.smallestBlock = 8;
    // Each pair is aligned twice, once with block anchoring at 8 and once with default limits.
    expectConsistent(older, newer, Alignment::of(span(older), span(newer), anchored));
    expectConsistent(older, newer, Alignment::of(span(older), span(newer)));

    // The inputs stay under 300 bytes for the older and 300 + 5 × 19 for the newer, well under
    // 1000 together, so the edit limit cannot refuse.
    ASSERT_TRUE(diffBytes(reinterpret_cast<const uint8_t*>(older.data()), older.size(),
                          reinterpret_cast<const uint8_t*>(newer.data()), newer.size(), 1000, runs));
    int64_t same = 0, o = 0, n = 0;
    for (const DiffRun& r : runs) {
      if (r.same) {
        EXPECT_EQ(older.compare(o, r.oldLength, newer, n, r.newLength), 0);
        same += r.newLength;
      }
      o += r.oldLength;
      n += r.newLength;
    }
    EXPECT_EQ(o, int64_t(older.size()));
    EXPECT_EQ(n, int64_t(newer.size()));
    // An optimal diff keeps exactly as many bytes in same runs as the longest common subsequence.
    EXPECT_EQ(same, lcsLength(older, newer));
  }
}

// Eight differing bytes on each side need 8 deletions and 8 insertions, 16 edits in all. A limit
// of 15 refuses, while 16 succeeds with one replacement run.
TEST(ByteDiff, RefusesWhenMoreEditsAreNeededThanAllowed) {
  Bytes a = "abcdefgh", b = "ABCDEFGH";
  std::vector<DiffRun> runs;
  EXPECT_FALSE(diffBytes(reinterpret_cast<const uint8_t*>(a.data()), 8, reinterpret_cast<const uint8_t*>(b.data()),
                         8, 15, runs));
  ASSERT_TRUE(diffBytes(reinterpret_cast<const uint8_t*>(a.data()), 8, reinterpret_cast<const uint8_t*>(b.data()), 8,
                        16, runs));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_FALSE(runs[0].same);
}

}  // namespace
}  // namespace brenmarrow
