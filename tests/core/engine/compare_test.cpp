// The file comparison: the scan against a brute-force comparison, operator
// words, and the compare command with its edge cases.
#include "core/engine/compare.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/engine/offset_sink.h"
#include "core/engine/scan_sinks.h"
#include "core/interpreter_fixture.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {
namespace {

using Offsets = std::vector<int32_t>;

using test::CollectingSink;
using test::CompareCase;
using test::ListSink;

// Reads width bytes at p, low byte first unless highByteFirst, then sign-extends by casting to the
// signed type of that width. Example: "\xff" at width 1 is -1.
int32_t signedValue(const std::string& data, int64_t p, int width, bool highByteFirst) {
  uint32_t v = 0;
  for (int i = 0; i < width; ++i)
    v = (v << 8) | static_cast<uint8_t>(data[p + (highByteFirst ? i : width - 1 - i)]);
  if (width == 1) return static_cast<int8_t>(v);
  if (width == 2) return static_cast<int16_t>(v);
  return static_cast<int32_t>(v);
}

// The reference meaning of each operator on signed values; opNone matches nothing.
bool relation(CompareOp op, int32_t x1, int32_t x2) {
  switch (op) {
    case opLess: return x1 < x2;
    case opLessEqual: return x1 <= x2;
    case opEqual: return x1 == x2;
    case opGreaterEqual: return x1 >= x2;
    case opGreater: return x1 > x2;
    case opNotEqual: return x1 != x2;
    default: return false;
  }
}

// The reference result is every step-th offset from start that lies below end and whose whole
// value fits inside the shorter file.
Offsets bruteForce(const std::string& a, const std::string& b, int width, CompareOp op, int64_t start, int64_t end,
                   int32_t step, bool highByteFirst = false) {
  Offsets out;
  int64_t shorter = a.size() < b.size() ? a.size() : b.size();
  for (int64_t p = start; p < end && p + width <= shorter; p += step)
    if (relation(op, signedValue(a, p, width, highByteFirst), signedValue(b, p, width, highByteFirst))) out.push_back(static_cast<int32_t>(p));
  return out;
}

TEST(CompareRangeTest, AgreesWithABruteForceComparison) {
  test::TempDir dir;
  std::mt19937 random(11);
  // One file a little longer than a block; the other differs in about one
  // byte of 50, runs of equal words included, and is shorter.
  std::string a(scanBlockSize + 300, 0);
  for (char& c : a) c = static_cast<char>(random() % 256);
  // a is just over scanBlockSize, so the scan crosses a block boundary. b is 77 bytes shorter to
  // exercise the end limit.
  std::string b = a.substr(0, a.size() - 77);
  for (char& c : b)
    if (random() % 50 == 0) c = static_cast<char>(random() % 256);
  test::writeFile(dir.file("a"), a);
  test::writeFile(dir.file("b"), b);
  HexFile fa(dir.file("a").c_str());
  HexFile fb(dir.file("b").c_str());
  // The fields are op, width, start, end, step and an optional highByteFirst. The cases include
  // starts and ends around the block boundary, steps other than 1, and a start beyond both files,
  // which finds nothing.
  const CompareCase cases[] = {
      {opNotEqual, 1, 0, 1 << 30, 1},
      {opLess, 2, 0, 1 << 30, 1},
      {opGreaterEqual, 4, 0, 1 << 30, 1},
      {opGreater, 4, 3, 1 << 30, 4},
      {opEqual, 2, scanBlockSize - 5, scanBlockSize + 40, 3},
      {opLessEqual, 1, 100, 1 << 30, 1000},
      {opNotEqual, 4, scanBlockSize - 3, scanBlockSize + 3, 1},
      {opEqual, 1, 0, 1 << 30, 7},
      {opGreater, 2, 5, 1 << 30, 2},
      {opLess, 4, 1 << 30, 1 << 30, 1},
      {opLess, 2, 0, 1 << 30, 1, true},
      {opGreater, 4, 0, 1 << 30, 1, true},
      {opLessEqual, 2, 1, 1 << 30, 2, true},
      {opGreaterEqual, 4, 0, 1 << 30, 4, true},
      {opNotEqual, 2, 0, 1 << 30, 1, true},
      {opEqual, 1, 0, 1 << 30, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c);
    CollectingSink sink;
    compareRange(c.start, c.end, fa, fb, c.op, c.step, c.width, c.highByteFirst, sink);
    EXPECT_EQ(sink.hits, bruteForce(a, b, c.width, c.op, c.start, c.end, c.step, c.highByteFirst));
  }
}

TEST(CompareRangeTest, AgreesWithABruteForceComparisonWhereDifferencesComeAndGo) {
  // Equal stretches, stretches where every byte differs and stretches where
  // one in a few differs, so that the scan goes from skipping to the next
  // difference to examining every position and back.
  test::TempDir dir;
  std::mt19937 random(17);
  std::string a(5 * scanBlockSize + 123, 0);
  for (char& c : a) c = static_cast<char>(random() % 256);
  std::string b = a;
  for (size_t i = 0; i < b.size(); ++i) {
    // Stretches of scanBlockSize / 3 bytes cycle through equal, nearly all changed, and about one
    // in five changed.
    size_t stretch = i / (scanBlockSize / 3) % 3;
    if (stretch == 1 || (stretch == 2 && random() % 5 == 0)) b[i] = static_cast<char>(random() % 256);
  }
  test::writeFile(dir.file("a"), a);
  test::writeFile(dir.file("b"), b);
  HexFile fa(dir.file("a").c_str());
  HexFile fb(dir.file("b").c_str());
  for (CompareOp op : {opLess, opLessEqual, opEqual, opGreaterEqual, opGreater, opNotEqual}) {
    for (int width : {1, 2, 4}) {
      // The second case uses an odd start of 7 and a step of 3, read high byte first for widths
      // over 1.
      const CompareCase cases[] = {{op, width, 0, 1 << 30, 1, false}, {op, width, 7, 1 << 30, 3, width > 1}};
      for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c);
        CollectingSink sink;
        compareRange(c.start, c.end, fa, fb, c.op, c.step, c.width, c.highByteFirst, sink);
        EXPECT_EQ(sink.hits, bruteForce(a, b, c.width, c.op, c.start, c.end, c.step, c.highByteFirst));
      }
    }
  }
}

TEST(CompareRangeTest, ANarrowingComparisonLooksOnlyAtListedOffsets) {
  test::TempDir dir;
  const std::string a("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
  const std::string b("\x01\x09\x03\x00\x05\x06\x00\x08\x09", 9);
  test::writeFile(dir.file("a"), a);
  test::writeFile(dir.file("b"), b);
  HexFile fa(dir.file("a").c_str());
  HexFile fb(dir.file("b").c_str());
  // Listed offsets still obey start 1 and the step. With step 2, only 1, 3 and 7 are examined, and
  // 7 is equal. Offsets 8 and 50 lie past the 8-byte file, and at width 2 offset 7 no longer fits.
  const Offsets list = {1, 3, 4, 6, 7, 8, 50};
  const struct {
    CompareOp op;
    int width;
    int32_t step;
    Offsets found;
  } cases[] = {
      {opNotEqual, 1, 1, {1, 3, 6}}, {opGreater, 1, 1, {3, 6}}, {opEqual, 1, 1, {4, 7}},
      {opNotEqual, 2, 1, {1, 3, 6}}, {opNotEqual, 1, 2, {1, 3}}, {opEqual, 4, 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << operatorText(c.op) << " width=" << c.width << " step=" << c.step);
    ListSink sink(list);
    compareRange(1, 1 << 30, fa, fb, c.op, c.step, c.width, false, sink);
    EXPECT_EQ(sink.hits, c.found);
  }
}

// With lameSigns, "=", "=<", "=>" and "<>" are accepted; a strict reading takes only the six
// canonical words. "=!" and the empty string are never operators.
TEST(CompareOperatorTest, AlternativeSpellingsNeedLameSigns) {
  const struct {
    const char* word;
    CompareOp lame, strict;
  } cases[] = {
      {"<", opLess, opLess},          {"<=", opLessEqual, opLessEqual}, {"=<", opLessEqual, opNone},
      {"==", opEqual, opEqual},       {"=", opEqual, opNone},           {">=", opGreaterEqual, opGreaterEqual},
      {"=>", opGreaterEqual, opNone}, {">", opGreater, opGreater},      {"!=", opNotEqual, opNotEqual},
      {"<>", opNotEqual, opNone},     {"=!", opNone, opNone},           {"", opNone, opNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(operatorNamedBy(c.word, true), c.lame);
    EXPECT_EQ(operatorNamedBy(c.word, false), c.strict);
  }
}

class CompareCommandTest : public test::InterpreterFixture {};

// A value is examined only when all its bytes lie in both files. With 10-byte files this gives
// 0..9 at width 1, 0..8 at width 2 (the width without dataSize) and 0..6 at width 4. For 100 and
// 200 bytes it gives 0..98 at width 2. A stop equal to start runs to the end, and start=2 stop=4
// stops before 4.
TEST_F(CompareCommandTest, ExaminesOnlyValuesInsideBothFiles) {
  std::string ten(10, '\x01');
  openSave(1, ten);
  openSave(2, ten);
  openSave(3, std::string(100, '\0'));
  openSave(4, std::string(200, '\0'));
  Offsets zeroToEight, zeroToNine, zeroToSix, zeroTo98;
  for (int32_t p = 0; p <= 98; ++p) {
    if (p <= 6) zeroToSix.push_back(p);
    if (p <= 8) zeroToEight.push_back(p);
    if (p <= 9) zeroToNine.push_back(p);
    zeroTo98.push_back(p);
  }
  const struct {
    const char* line;
    Offsets found;
  } cases[] = {
      {"compare 1 == 2 dataSize=1", zeroToNine},
      {"compare 1 == 2", zeroToEight},
      {"compare 1 == 2 dataSize=4", zeroToSix},
      {"compare 1 == 2 dataSize=4 step=4", {0, 4}},
      {"compare 3 == 4", zeroTo98},
      {"compare 1 == 2 start=5 stop=5", {5, 6, 7, 8}},
      {"compare 1 == 2 start=2 stop=4", {2, 3}},
      {"compare 1 == 2 stop=100", zeroToEight},
      {"compare 1 != 2", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    run(c.line);
    EXPECT_EQ(records(), c.found);
  }
}

TEST_F(CompareCommandTest, ValuesAreSignedAndLowByteFirstUnlessMotorola) {
  // Width 1: -1 < 1, 0 == 0, 0 < 1, -128 < 0. Width 2: 255 > 1, -32768 < 1;
  // read high byte first ("motorola") they are -256 < 256 and 128 < 256.
  openSave(1, std::string("\xff\x00\x00\x80", 4));
  openSave(2, std::string("\x01\x00\x01\x00", 4));
  const struct {
    const char* line;
    Offsets found;
  } cases[] = {
      {"compare 1 < 2 dataSize=1", {0, 2, 3}},
      {"compare 1 > 2 dataSize=1", {}},
      {"compare 1 < 2 dataSize=2 step=2", {2}},
      {"compare 1 > 2 dataSize=2 step=2", {0}},
      {"compare 1 < 2 dataSize=2 step=2 motorola", {0, 2}},
      {"compare 1 > 2 dataSize=2 step=2 motorola", {}},
      {"compare 1 < 2 dataSize=1 motorola", {0, 2, 3}},
      {"cmp 1 = 2 dataSize=1", {1}},
      {"comp 1 <> 2 dataSize=1", {0, 2, 3}},
      {"compare 1 => 2 dataSize=1", {1}},
      {"compare 1 =< 2 dataSize=1", {0, 1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    run(c.line);
    EXPECT_EQ(records(), c.found);
  }
  // Options persist between commands: the last case leaves dataSize at 1, and a command without
  // dataSize sets it back to 2.
  EXPECT_EQ(interpreter->options.optDataSize, 1);
  run("compare 1 == 2");
  EXPECT_EQ(interpreter->options.optDataSize, 2);
}

TEST_F(CompareCommandTest, NarrowsAgainstThePreviousList) {
  openSave(1, std::string("\x01\x02\x03\x04", 4));
  openSave(2, std::string("\x01\x09\x03\x00", 4));
  run("compare 1 != 2 dataSize=1");
  EXPECT_EQ(records(), (Offsets{1, 3}));
  // The trailing "&" narrows the previous list {1, 3}. Only offset 3 has a greater value in file 1
  // (4 > 0), while at 1 it is 2 < 9.
  run("compare 1 > 2 dataSize=1 &");
  EXPECT_EQ(records(), (Offsets{3}));
}

// Each failing command logs both file descriptions, then its reason. The list of {0, 1} from the
// first compare is left as it was.
TEST_F(CompareCommandTest, FailuresStartNoPass) {
  std::string a = openSave(1, "ab", "a.sav");
  openSave(2, "ab");
  run("compare 1 == 2 dataSize=1");
  settings.lameSigns = false;
  const struct {
    const char* line;
    std::vector<std::string> logged;
  } cases[] = {
      {"compare 1 = 2", {"File 1 (\"1\"): " + a + ", 2 bytes", "File 2 (\"2\"): " + dir.file("slot2.sav") + ", 2 bytes",
                         "Unknown operator \"=\". Use <, <=, ==, >=, > or !=."}},
      {"compare 5 == 2", {"File slot 5 (\"5\") holds no open file.", "File 2 (\"2\"): " + dir.file("slot2.sav") + ", 2 bytes",
                          "The first file \"5\" is not open; nothing is compared."}},
      {"compare 1 == x", {"File 1 (\"1\"): " + a + ", 2 bytes", "\"x\" is not a file number.",
                          "The second file \"x\" is not open; nothing is compared."}},
      {"compare 1 != 1", {"File 1 (\"1\"): " + a + ", 2 bytes", "File 1 (\"1\"): " + a + ", 2 bytes",
                          XStr::format(lngStr(txt::compareWithItself), 1).c_str()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(run(c.line), c.logged);
    EXPECT_EQ(records(), (Offsets{0, 1}));
  }
  // A zero or negative step and the unknown option size also leave the list unchanged.
  for (const char* line : {"compare 1 == 2 step=0", "compare 1 == 2 step=-3", "compare 1 == 2 size=8"}) {
    SCOPED_TRACE(line);
    run(line);
    EXPECT_EQ(records(), (Offsets{0, 1}));
  }
}

}  // namespace
}  // namespace brenmarrow
