// The value search: the block scan against a brute-force scan, and the
// search command with its edge cases.
#include "core/engine/search.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/engine/offset_sink.h"
#include "core/engine/scan_sinks.h"
#include "core/interpreter_fixture.h"
#include "core/support/texts.h"
#include "support/logged_text.h"

namespace brenmarrow {
namespace {

using Offsets = std::vector<int32_t>;

using test::CollectingSink;
using test::ListSink;
using test::textf;

// Keeps the found offsets that appear in the list, in found's order; the list has no duplicates,
// so none is repeated.
Offsets onlyListed(const Offsets& found, const Offsets& list) {
  Offsets out;
  for (int32_t o : found)
    for (int32_t l : list)
      if (o == l) out.push_back(o);
  return out;
}

// Every step-th offset from start, below end, where the whole pattern fits in data and matches:
// for "abab" and "ab" with step 1 that gives 0 and 2, since 3 fails the fit check.
Offsets bruteForce(const std::string& data, const std::string& pattern, int64_t start, int64_t end, int32_t step) {
  Offsets out;
  // The fit condition ends the loop at the file's end, so an end of 1 << 30 is harmless.
  for (int64_t p = start; p < end && p + static_cast<int64_t>(pattern.size()) <= static_cast<int64_t>(data.size());
       p += step)
    if (data.compare(p, pattern.size(), pattern) == 0) out.push_back(static_cast<int32_t>(p));
  return out;
}

class ScanForValueTest : public ::testing::Test {
 protected:
  // Writes the data, opens it fresh so this call's bytes are read, and returns the hits in the
  // order reported.
  Offsets scan(const std::string& data, const std::string& pattern, int64_t start, int64_t end, int32_t step) {
    test::writeFile(dir.file("data"), data);
    HexFile f(dir.file("data").c_str());
    CollectingSink sink;
    scanForValue(f, reinterpret_cast<const uint8_t*>(pattern.data()), static_cast<int32_t>(pattern.size()), start,
                 end, step, sink);
    return sink.hits;
  }
  test::TempDir dir;
};

TEST_F(ScanForValueTest, AgreesWithABruteForceScan) {
  // A small alphabet makes hits and false starts common; more than one block
  // of data puts hits across block boundaries.
  std::mt19937 random(7);
  // One full block and a part, so some hits lie across the block boundary.
  std::string data(scanBlockSize + 4321, 0);
  for (char& c : data) c = "ab\0c"[random() % 4];
  const struct {
    const char* pattern;
    int64_t start, end;
    int32_t step;
  } cases[] = {
      {"a", 0, 1 << 30, 1},       {"ab", 0, 1 << 30, 1},        {"abca", 0, 1 << 30, 3},
      {"ab", 5, 1 << 30, 4},      {"cab", 1000, scanBlockSize + 2000, 7},    {"a", scanBlockSize - 3, scanBlockSize + 9, 1},
      {"bbbbbbbb", 0, 1 << 30, 1}, {"abc", 17, 17, 1},          {"ca", 0, 1 << 30, 32767},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pattern << " start=" << c.start << " end=" << c.end << " step=" << c.step);
    // Compared as whole vectors, so the scan must also report in ascending order.
    EXPECT_EQ(scan(data, c.pattern, c.start, c.end, c.step), bruteForce(data, c.pattern, c.start, c.end, c.step));
  }
}

TEST_F(ScanForValueTest, AgreesWithABruteForceScanWhereTheDensityChanges) {
  // Stretches where the value is rare, where it is nearly everywhere and
  // where a false start is common, each a few blocks long, so that the scan
  // goes from one way of finding to the other and back, also inside a block.
  std::mt19937 random(3);
  std::string data;
  const struct {
    const char* alphabet;
    int64_t length;
  } stretches[] = {
      {"xyzw", scanBlockSize + 17}, {"aaaaaaab", 2 * scanBlockSize}, {"xyzw", scanBlockSize / 2},
      {"ab", scanBlockSize + 5},     {"xyzwxyzwa", scanBlockSize},    {"a", 3 * scanBlockSize / 2},
  };
  // The stretches are joined in table order, each filled from its own alphabet.
  for (const auto& stretch : stretches)
    for (int64_t i = 0; i < stretch.length; ++i)
      data += stretch.alphabet[random() % std::strlen(stretch.alphabet)];
  const struct {
    const char* pattern;
    int64_t start, end;
    int32_t step;
  } cases[] = {
      {"a", 0, 1 << 30, 1},         {"a", 3, 1 << 30, 2},         {"a", 1, 1 << 30, 7},
      {"aa", 0, 1 << 30, 1},        {"ab", 0, 1 << 30, 1},        {"ab", 2, 1 << 30, 3},
      {"aaaa", 0, 1 << 30, 4},      {"xa", 0, 1 << 30, 1},        {"aaaaaaab", 0, 1 << 30, 1},
      {"aaaaaaaaab", 0, 1 << 30, 1}, {"aaaaaaaaaaaa", 5, 1 << 30, 5}, {"zwxyzw", 0, 1 << 30, 1},
      {"a", scanBlockSize * 3 - 7, scanBlockSize * 3 + 7, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pattern << " start=" << c.start << " end=" << c.end << " step=" << c.step);
    EXPECT_EQ(scan(data, c.pattern, c.start, c.end, c.step), bruteForce(data, c.pattern, c.start, c.end, c.step));
  }
}

TEST_F(ScanForValueTest, ANarrowingScanLooksOnlyAtListedOffsets) {
  // 'b' at every multiple of 3 and 'a' elsewhere.
  std::string data(100000, 'a');
  for (size_t i = 0; i < data.size(); i += 3) data[i] = 'b';
  test::writeFile(dir.file("data"), data);
  HexFile f(dir.file("data").c_str());
  // 200000 lies past the file's end, and 90001 and 90003 sit on either side of a stop at 90002.
  const Offsets list = {0, 1, 2, 3, 4, 5, 6, 90001, 90003, 99997, 99998, 99999, 200000};
  const struct {
    const char* pattern;
    int64_t start, end;
    int32_t step;
  } cases[] = {{"ba", 0, 1 << 30, 1}, {"a", 1, 1 << 30, 2}, {"a", 0, 90002, 1}, {"bab", 0, 1 << 30, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.pattern << " start=" << c.start << " end=" << c.end << " step=" << c.step);
    // A new sink per case, so hits do not pile up across cases.
    ListSink sink(list);
    scanForValue(f, reinterpret_cast<const uint8_t*>(c.pattern), static_cast<int32_t>(strlen(c.pattern)), c.start,
                 c.end, c.step, sink);
    EXPECT_EQ(sink.hits, onlyListed(bruteForce(data, c.pattern, c.start, c.end, c.step), list));
  }
}

TEST_F(ScanForValueTest, ValuesAcrossBlockBoundariesAndAtTheEnd) {
  std::string data(scanBlockSize * 2, 'x');
  const int64_t places[] = {0, scanBlockSize - 2, scanBlockSize - 1, 2 * scanBlockSize - 4};
  // The plant at scanBlockSize - 1 overwrites all but the first byte of the one at scanBlockSize -
  // 2, so only three places hold "WXYZ": the start, across the boundary, and at the very end.
  for (int64_t p : places) data.replace(p, 4, "WXYZ");
  EXPECT_EQ(scan(data, "WXYZ", 0, 1 << 30, 1), (Offsets{0, static_cast<int32_t>(scanBlockSize - 1),
                                                        static_cast<int32_t>(2 * scanBlockSize - 4)}));
}

TEST_F(ScanForValueTest, AZeroFilledFileWithACommonFirstByte) {
  std::string data(3 * scanBlockSize, '\0');
  // The length 2 is needed because the literal starts with a zero byte; the zero first byte
  // matches everywhere, yet only this one place holds the pair.
  data.replace(2 * scanBlockSize + 5, 2, "\x00\x11", 2);
  EXPECT_EQ(scan(data, std::string("\x00\x11", 2), 0, 1 << 30, 1), (Offsets{static_cast<int32_t>(2 * scanBlockSize + 5)}));
}

class SearchCommandTest : public test::InterpreterFixture {};

TEST_F(SearchCommandTest, ExaminesEveryOffsetWhereTheValueFits) {
  // Bytes 05 05 00 05 00 00 00 05 00 05: the byte 05 sits at 0, 1, 3, 7 and 9, and the pair 05 00
  // at 1, 3 and 7.
  openSave(1, std::string("\x05\x05\x00\x05\x00\x00\x00\x05\x00\x05", 10));
  const struct {
    const char* line;
    Offsets found;
  } cases[] = {
      {"search 1 5", {0, 1, 3, 7, 9}},
      {"find 1 5 dataSize=2", {1, 3, 7}},
      {"search 1 5 stop=9", {0, 1, 3, 7}},
      {"search 1 5 start=3 stop=3", {}},
      {"search 1 5 start=3 stop=2", {3, 7, 9}},
      {"search 1 5 step=2", {0}},
      {"search 1 5 start=1 step=2", {1, 3, 7, 9}},
      {"search 1 0x0500 motorola", {1, 3, 7}},
      {"search 1 0x0500", {2, 6, 8}},
      {"search 1 5 stop=100", {0, 1, 3, 7, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    run(c.line);
    EXPECT_EQ(records(), c.found);
  }
}

TEST_F(SearchCommandTest, LogsTheFileTheSizeAndTheOptionsBeforeTheScan) {
  std::string path = openSave(1, "abcabc");
  // The command word is matched without regard to case, and a stop of 0 is logged before the scan.
  EXPECT_EQ(run("SEARCH 1 \"ABC\""),
            (std::vector<std::string>{"File 1 (\"1\"): " + path + ", 6 bytes",
                                      "Options: start=0 stop=0 size=auto step=1", lngText(txt::narrowingOff), lngText(txt::byteOrderLowFirst),
                                      "Looking for 61 62 63 (3 bytes).",
                                      XStr::format(lngStr(txt::offsetsFound), 2L).c_str()}));
  EXPECT_EQ(records(), (Offsets{0, 3}));
  // Six bytes and a three-byte value leave 3 as the last offset that fits, so the end used is 4.
  EXPECT_EQ(interpreter->options.optStop, 4);  // the end offset the search used
}

TEST_F(SearchCommandTest, NarrowsAgainstThePreviousList) {
  std::string path = openSave(1, std::string("\x04\x00\x04\x04", 4));
  run("search 1 4");
  EXPECT_EQ(records(), (Offsets{0, 2, 3}));
  test::writeFile(path, std::string("\x05\x05\x00\x05", 4));
  // The rewritten file is reopened into its slot so the new bytes are read.
  frontend.openInto(1, path);
  run("search 1 5 and");
  // 05 lies at 0, 1 and 3 in the new bytes; only 0 and 3 were in the previous list {0, 2, 3}.
  EXPECT_EQ(records(), (Offsets{0, 3}));
  // The list narrowed against becomes the previous list.
  EXPECT_EQ(test::listRecords(previousList()), (Offsets{0, 2, 3}));
}

TEST_F(SearchCommandTest, FailuresLeaveTheListsUntouched) {
  openSave(1, std::string("\x05\x05", 2));
  run("search 1 5");
  const struct {
    const char* line;
    std::string lastLine;
  } cases[] = {
      {"search 1 5 step=0", "Bad step \"0\": the step must be a number other than 0."},
      {"search 1 5 step=-1", "Bad step \"-1\": the step must be greater than 0."},
      {"search 1 5 step=x", "Bad step \"x\": the step must be a number other than 0."},
      {"search 1 5 dataSize=3", "Use dataSize=1, 2, 4, or leave it out to take the size of the value."},
      {"search 1 xyz", "\"xyz\" gives no value to search for."},
      {"search 1 12abc", textf(txt::numberWordMalformed, XStr("12abc"), XStr("s, i, l"))},
      {"search 1 08", textf(txt::numberWordMalformed, XStr("08"), XStr("s, i, l"))},
      {"search 1 5 stepp=2", textf(txt::unknownOption, XStr("stepp=2"), optionWordsText())},
      {"search 1", "\"\" gives no value to search for."},
      {"search 1 \"\"", "\"\"\"\" gives no value to search for."},
      {"search 3 5", "File slot 3 (\"3\") holds no open file."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Each bad line must end with its message and leave the {0, 1} list of the first search.
    expectLastLine(c.line, c.lastLine);
    EXPECT_EQ(records(), (Offsets{0, 1}));
  }
}

TEST_F(SearchCommandTest, AnEmptyFileGivesAnEmptyList) {
  openSave(1, "");
  openSave(2, "\x01");
  run("search 2 1");
  EXPECT_EQ(records(), (Offsets{0}));
  run("search 1 1");
  // An empty file gives an empty list that replaces the earlier {0}.
  EXPECT_EQ(records(), Offsets{});
}

}  // namespace
}  // namespace brenmarrow
