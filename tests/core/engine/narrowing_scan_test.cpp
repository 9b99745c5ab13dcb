// A narrowing pass examines only the offsets of its previous list; what it
// records must be exactly what the full scan, walked against that list one
// hit at a time, records: the same list files byte for byte, also for
// previous lists that are not well formed.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/engine/compare.h"
#include "core/engine/offset_sink.h"
#include "core/engine/scan_sinks.h"
#include "core/engine/scan_pass.h"
#include "core/engine/search.h"
#include "core/fake_frontend.h"
#include "core/hex_file.h"
#include "core/offset_recorder.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

using test::CollectingSink;
using test::CompareCase;

// Previous lists of every shape a narrowing pass may meet.
std::vector<std::pair<const char*, std::string>> previousLists(int32_t fileLength) {
  std::mt19937 random(11);
  std::vector<int32_t> sparse, dense, every;
  for (int32_t p = 0; p < fileLength + 8; ++p) {
    every.push_back(p);
    if (random() % 2 == 0) dense.push_back(p);
    if (random() % 997 == 0) sparse.push_back(p);
  }
  std::vector<int32_t> descending(dense.rbegin(), dense.rend());
  std::vector<int32_t> twice;
  for (int32_t p : sparse) twice.insert(twice.end(), {p, p});
  std::vector<int32_t> shuffled = dense;
  std::shuffle(shuffled.begin(), shuffled.end(), random);
  std::vector<int32_t> negativeFirst = {-7, -1};
  negativeFirst.insert(negativeFirst.end(), sparse.begin(), sparse.end());
  std::vector<int32_t> pastTheEnd = sparse;
  pastTheEnd.insert(pastTheEnd.end(), {fileLength + 100, 2147483647});
  // Records at the edges of the ranges the tests scan, with gaps before them.
  std::vector<int32_t> edges = {0, 3, 499, 500, 1000, 65530, 65545, 70000, 90000, fileLength - 2, fileLength - 1};
  return {
      {"empty", ""},
      {"edges of the scanned ranges", test::recordBytes(edges)},
      {"every offset", test::recordBytes(every)},
      {"dense", test::recordBytes(dense)},
      {"sparse", test::recordBytes(sparse)},
      {"descending", test::recordBytes(descending)},
      {"each record twice", test::recordBytes(twice)},
      {"shuffled", test::recordBytes(shuffled)},
      {"negative records first", test::recordBytes(negativeFirst)},
      {"records past the end", test::recordBytes(pastTheEnd)},
      {"a partial record at the end", test::recordBytes(dense, "\x01\x02")},
  };
}

class NarrowingScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::loadEnglish());
    // A small alphabet makes hits common; the length spans several windows.
    std::mt19937 random(5);
    first.resize(150000);
    for (char& c : first) c = "\x00\x01\x01\xff"[random() % 4];
    second = first;
    for (char& c : second)
      if (random() % 3 == 0) c = "\x00\x01\x80\x7f"[random() % 4];
    test::writeFile(dir.file("first"), first);
    test::writeFile(dir.file("second"), second);
  }

  // The list files after a narrowing pass over `previous`, in which `scan`
  // reports to the recorder's sink.
  template <class Scan>
  std::pair<std::string, std::string> narrowed(const std::string& previous, Scan scan) {
    test::writeFile(dir.file("offsets.bnm"), previous);
    {
      OffsetRecorder recorder(dir.file("offsets.bnm").c_str(), dir.file("andoffs.bnm").c_str(), frontend);
      recorder.startAnd();
      scan(recorder);
      recorder.finish();
    }
    return {test::readFile(dir.file("offsets.bnm")), test::readFile(dir.file("andoffs.bnm"))};
  }

  // Checks the narrowing scan against the full scan, whose hits are walked
  // against the previous list by add.
  template <class Scan>
  void expectSameLists(Scan scan) {
    for (const auto& [shape, previous] : previousLists(static_cast<int32_t>(first.size()))) {
      SCOPED_TRACE(shape);
      auto fromScan = narrowed(previous, [&](OffsetRecorder& r) {
        RecorderSink sink(r, frontend);
        ASSERT_TRUE(sink.restricted());
        scan(sink);
      });
      auto fromWalk = narrowed(previous, [&](OffsetRecorder& r) {
        CollectingSink all;
        scan(all);
        for (int32_t off : all.hits) r.add(off);
      });
      EXPECT_EQ(fromScan, fromWalk);
    }
  }

  test::TempDir dir;
  test::FakeFrontend frontend;
  std::string first, second;
};

TEST_F(NarrowingScanTest, SearchRecordsWhatTheWalkRecords) {
  HexFile file(dir.file("first").c_str());
  const struct {
    std::string pattern;
    int64_t start, end;
    int32_t step;
  } cases[] = {
      {"\x01", 0, 1 << 30, 1},
      {std::string("\x01\x00", 2), 0, 1 << 30, 1},
      {"\x01\x01\xff\x01", 0, 1 << 30, 1},
      {std::string("\x00", 1), 3, 1 << 30, 4},
      {"\x01\xff", 1000, 70000, 7},
      {"\x01", 65530, 65545, 1},
      {std::string("\x01\x01\x01\x01\x01\x01\x01\x01\x01", 9), 0, 1 << 30, 1},
      {"\x01", 500, 500, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "pattern of " << c.pattern.size() << " bytes, start=" << c.start
                                      << " end=" << c.end << " step=" << c.step);
    expectSameLists([&](OffsetSink& sink) {
      scanForValue(file, reinterpret_cast<const uint8_t*>(c.pattern.data()), static_cast<int32_t>(c.pattern.size()),
                   c.start, c.end, c.step, sink);
    });
  }
}

TEST_F(NarrowingScanTest, CompareRecordsWhatTheWalkRecords) {
  HexFile f1(dir.file("first").c_str());
  HexFile f2(dir.file("second").c_str());
  const CompareCase cases[] = {
      {opNotEqual, 1, 0, 1 << 30, 1}, {opLess, 2, 0, 1 << 30, 1},      {opGreaterEqual, 4, 0, 1 << 30, 1},
      {opEqual, 2, 5, 1 << 30, 3},    {opGreater, 1, 100, 90000, 2},   {opLessEqual, 4, 0, 1 << 30, 4},
      {opLess, 2, 0, 1 << 30, 1, true}, {opGreaterEqual, 4, 3, 1 << 30, 2, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c);
    expectSameLists([&](OffsetSink& sink) { compareRange(c.start, c.end, f1, f2, c.op, c.step, c.width, c.highByteFirst, sink); });
  }
}

TEST_F(NarrowingScanTest, OnlyOffsetsInsideTheRangeAndOnItsStepsAreExamined) {
  test::writeFile(dir.file("ones"), std::string(100, '\x01'));
  HexFile file(dir.file("ones").c_str());
  const std::string previous = test::recordBytes({2, 5, 9, 10, 20, 40, 99});
  auto lists = narrowed(previous, [&](OffsetRecorder& r) {
    RecorderSink sink(r, frontend);
    scanForValue(file, reinterpret_cast<const uint8_t*>("\x01"), 1, 5, 40, 5, sink);
  });
  EXPECT_EQ(lists.first, test::recordBytes({5, 10, 20}));
  EXPECT_EQ(lists.second, previous);
}

TEST_F(NarrowingScanTest, ASearchStopsWhereTheFileHasShrunk) {
  HexFile file(dir.file("first").c_str());
  first.resize(100000);
  test::writeFile(dir.file("first"), first);  // shorter than when it was opened
  expectSameLists([&](OffsetSink& sink) {
    scanForValue(file, reinterpret_cast<const uint8_t*>("\x01\x01"), 2, 0, 1 << 30, 1, sink);
  });
}

}  // namespace
}  // namespace brenmarrow
