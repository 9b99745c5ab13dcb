// The vector scans of every instruction set this processor runs, against
// plain loops: every relation, width and byte order, blocks of every length
// around the vector widths, and a single hit or difference at every place.
#include "core/engine/vector_hits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace brenmarrow {
namespace {

using Offsets = std::vector<int32_t>;
using Bytes = std::vector<uint8_t>;

const int64_t lengths[] = {0, 1, 15, 16, 17, 31, 32, 33, 47, 63, 64, 65, 96, 100, 129};
const CompareOp operators[] = {opLess, opLessEqual, opEqual, opGreaterEqual, opGreater, opNotEqual};
constexpr int64_t base = 1000;  // the block's place in its file

int32_t valueAt(const Bytes& d, int64_t p, int width, bool highFirst) {
  uint32_t v = 0;
  for (int i = 0; i < width; ++i) v = (v << 8) | d[p + (highFirst ? i : width - 1 - i)];
  if (width == 1) return static_cast<int8_t>(v);
  if (width == 2) return static_cast<int16_t>(v);
  return static_cast<int32_t>(v);
}

bool holds(CompareOp op, int32_t x, int32_t y) {
  switch (op) {
    case opLess: return x < y;
    case opLessEqual: return x <= y;
    case opEqual: return x == y;
    case opGreaterEqual: return x >= y;
    case opGreater: return x > y;
    default: return x != y;
  }
}

// Each scan's part of a block, checked against the plain loop over the
// positions it says it looked at.
void expectComparison(const VectorScans& scans, const Bytes& a, const Bytes& b, int64_t positions, int width,
                      CompareOp op, bool highFirst) {
  Offsets out(static_cast<size_t>(positions));
  VectorPart part = scans.compareValues(a.data(), b.data(), positions, width, op, highFirst, base, out.data());
  ASSERT_GE(part.done, 0);
  ASSERT_LE(part.done, positions);
  if (std::string(scans.name) != "none") {
    ASSERT_GT(part.done, positions - 32) << "a vector scan leaves less than a vector";
  }
  Offsets expected;
  for (int64_t i = 0; i < part.done; ++i)
    if (holds(op, valueAt(a, i, width, highFirst), valueAt(b, i, width, highFirst)))
      expected.push_back(static_cast<int32_t>(base + i));
  out.resize(part.hits);
  EXPECT_EQ(out, expected);
}

std::vector<const VectorScans*> everyScan() {
  const VectorScans* const* all = nullptr;
  int count = usableVectorScans(all);
  return std::vector<const VectorScans*>(all, all + count);
}

TEST(VectorHitsTest, TheBestScanComesFirstAndNoneLast) {
  auto scans = everyScan();
  ASSERT_FALSE(scans.empty());
  EXPECT_EQ(scans.front(), &vectorScans());
  EXPECT_STREQ(scans.back()->name, "none");
#if defined(__x86_64__)
  EXPECT_GE(scans.size(), 2u) << "every x86-64 processor has SSE2";
#endif
}

TEST(VectorHitsTest, ComparisonsAgreeWithAPlainLoopOnMixedValues) {
  // Few byte values, edges of the signed range among them, so that every
  // relation holds and fails often at every width.
  const uint8_t alphabet[] = {0x00, 0x01, 0x7f, 0x80, 0xff, 0xfe};
  std::mt19937 rng(7);
  for (const VectorScans* scans : everyScan()) {
    for (int width : {1, 2, 4}) {
      for (int64_t positions : lengths) {
        Bytes a(static_cast<size_t>(positions + width - 1)), b(a.size());
        for (size_t i = 0; i < a.size(); ++i) {
          a[i] = alphabet[rng() % sizeof alphabet];
          b[i] = rng() % 3 == 0 ? alphabet[rng() % sizeof alphabet] : a[i];
        }
        for (CompareOp op : operators) {
          for (bool highFirst : {false, true}) {
            SCOPED_TRACE(std::string(scans->name) + " width " + std::to_string(width) + " positions " +
                         std::to_string(positions) + " op " + std::to_string(op) + (highFirst ? " high" : " low"));
            expectComparison(*scans, a, b, positions, width, op, highFirst);
          }
        }
      }
    }
  }
}

TEST(VectorHitsTest, ASingleDifferenceIsFoundAtEveryPlace) {
  const int64_t positions = 96;  // three AVX2 vectors, six SSE2 ones
  for (const VectorScans* scans : everyScan()) {
    for (int width : {1, 2, 4}) {
      for (int64_t place = 0; place < positions + width - 1; ++place) {
        Bytes a(static_cast<size_t>(positions + width - 1), 0x10), b = a;
        b[place] = 0x90;  // lower (negative) where it is the high byte, higher elsewhere
        for (CompareOp op : operators) {
          for (bool highFirst : {false, true}) {
            SCOPED_TRACE(std::string(scans->name) + " width " + std::to_string(width) + " place " +
                         std::to_string(place) + " op " + std::to_string(op) + (highFirst ? " high" : " low"));
            expectComparison(*scans, a, b, positions, width, op, highFirst);
          }
        }
      }
    }
  }
}

TEST(VectorHitsTest, WidthsWithoutAVectorFormAreLeftToTheCaller) {
  Bytes a(64 + 7), b(a.size());
  Offsets out(64);
  for (const VectorScans* scans : everyScan()) {
    EXPECT_EQ(scans->compareValues(a.data(), b.data(), 64, 8, opEqual, false, 0, out.data()).done, 0);
    EXPECT_EQ(scans->compareValues(a.data(), b.data(), 64, 3, opEqual, false, 0, out.data()).done, 0);
  }
}

// Pairs of first and last bytes against a plain loop, with the pair
// planted at every place of a block and in random blocks of every density.
void expectPairs(const VectorScans& scans, const Bytes& data, int64_t positions, uint8_t first, uint8_t last,
                 int32_t n) {
  Offsets out(static_cast<size_t>(positions));
  VectorPart part = scans.findBytePairs(data.data(), positions, first, last, n, base, out.data());
  ASSERT_GE(part.done, 0);
  ASSERT_LE(part.done, positions);
  if (std::string(scans.name) != "none") {
    ASSERT_GT(part.done, positions - 32);
  }
  Offsets expected;
  for (int64_t i = 0; i < part.done; ++i)
    if (data[i] == first && data[i + n - 1] == last) expected.push_back(static_cast<int32_t>(base + i));
  out.resize(part.hits);
  EXPECT_EQ(out, expected);
}

TEST(VectorHitsTest, BytePairsAgreeWithAPlainLoop) {
  std::mt19937 rng(11);
  for (const VectorScans* scans : everyScan()) {
    for (int32_t n : {1, 2, 3, 4, 9}) {
      for (int64_t positions : lengths) {
        for (unsigned values : {2u, 4u, 256u}) {  // dense to rare
          SCOPED_TRACE(std::string(scans->name) + " n " + std::to_string(n) + " positions " +
                       std::to_string(positions) + " values " + std::to_string(values));
          Bytes data(static_cast<size_t>(positions + n - 1));
          for (auto& byte : data) byte = static_cast<uint8_t>(rng() % values);
          expectPairs(*scans, data, positions, 1, n == 1 ? 1 : 0, n);
        }
      }
      const int64_t positions = 96;
      for (int64_t place = 0; place < positions; ++place) {
        SCOPED_TRACE(std::string(scans->name) + " n " + std::to_string(n) + " place " + std::to_string(place));
        Bytes data(static_cast<size_t>(positions + n - 1), 0x55);
        data[place] = 0xaa;
        data[place + n - 1] = n == 1 ? 0xaa : 0xbb;
        expectPairs(*scans, data, positions, 0xaa, n == 1 ? 0xaa : 0xbb, n);
      }
    }
  }
}

}  // namespace
}  // namespace brenmarrow
