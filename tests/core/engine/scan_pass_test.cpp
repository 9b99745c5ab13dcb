// What every pass shares: progress after each slice, a stop that ends the
// scan at once and leaves both lists as they were, and the description of
// what the new list was made from.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/engine/compare.h"
#include "core/engine/offset_sink.h"
#include "core/engine/scan_pass.h"
#include "core/engine/scan_sinks.h"
#include "core/engine/search.h"
#include "core/fake_frontend.h"
#include "core/interpreter.h"
#include "core/offset_recorder.h"
#include "core/settings.h"
#include "core/support/texts.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

using Offsets = std::vector<int32_t>;
using test::CollectingSink;
using test::ListSink;

// Stops the scan at the slice that ends after `slices` reports.
template <class Base>
class StoppingSink : public Base {
 public:
  // The first argument is how many slice reports to allow; the remaining arguments go to the base
  // sink's constructor, so a stopping ListSink still gets its list.
  template <class... Args>
  explicit StoppingSink(int reports, Args&&... args) : Base(std::forward<Args>(args)...), left(reports) {}
  // Lets the base record the slice first, then notes the hit count at this report; with reports=3,
  // left goes 3→2 (true), 2→1 (true), 1→0 (false), so the third report asks the scan to stop.
  bool sliceDone(int64_t done, int64_t total) override {
    Base::sliceDone(done, total);
    hitsAtReport.push_back(this->hits.size());
    return --left > 0;
  }
  // Reports still allowed; counts down once per slice.
  int left;
  // hits.size() at each report; the last entry shows whether anything was reported after the
  // stopping slice.
  std::vector<size_t> hitsAtReport;
};

// Two files of just over ten scan blocks: random 'a' and 'b' bytes, and a copy with about one byte
// in four turned to 'c', so a search for "a" and an equality comparison both hit often in every
// slice.
class PassControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed gives the same data, and so the same hits, on every run.
    std::mt19937 random(31);
    // The 77 extra bytes keep the data from ending on a block boundary.
    data.resize(10 * scanBlockSize + 77);
    for (char& c : data) c = "ab"[random() % 2];
    other = data;
    for (char& c : other)
      if (random() % 4 == 0) c = 'c';
    test::writeFile(dir.file("a"), data);
    test::writeFile(dir.file("b"), other);
    fa.reset(new HexFile(dir.file("a").c_str()));
    fb.reset(new HexFile(dir.file("b").c_str()));
    // Every even offset, in ascending order, so ListSink can use lower_bound; this is the
    // candidate list of every narrowing run.
    for (int32_t p = 0; p < static_cast<int32_t>(data.size()); p += 2) everyOther.push_back(p);
  }

  // Every way a scan can run: full and narrowing search, drift, full and
  // narrowing comparison.
  template <class Sink>
  void runScan(int kind, Sink& sink) {
    // The searched value is only the byte 'a': the length passed with it is 1, so the literal's
    // terminating zero is not part of it.
    const uint8_t* a = reinterpret_cast<const uint8_t*>("a");
    switch (kind) {
      // Search arguments follow the order start, end, step, as in the search tests; an end of 1 <<
      // 30 lies far past the data.
      case 0: scanForValue(*fa, a, 1, 0, 1 << 30, 1, sink); break;
      // The same value from offset 2 with step 4, so progress is also checked on a scan that skips
      // offsets.
      case 1: scanForValue(*fa, a, 1, 2, 1 << 30, 4, sink); break;
      case 2: scanAroundCandidates(*fa, a, 1, 0, 1 << 30, 1, 1, sink); break;
      default: compareRange(0, 1 << 30, *fa, *fb, opEqual, 1, 2, false, sink); break;
    }
  }

  test::TempDir dir;
  std::string data, other;
  std::unique_ptr<HexFile> fa, fb;
  Offsets everyOther;
};

// For each kind, with and without narrowing (drift only narrowing), done never falls, never
// exceeds total, total never changes, and the last report reaches the total.
TEST_F(PassControlTest, ProgressRisesSliceBySliceToTheWholeRange) {
  for (int kind = 0; kind < 4; ++kind) {
    for (bool narrowing : {false, true}) {
      if (kind == 2 && !narrowing) continue;
      SCOPED_TRACE(::testing::Message() << "scan " << kind << (narrowing ? " narrowing" : ""));
      // ListSink derives from CollectingSink, so either sink's slices and hits are read the same
      // way.
      std::unique_ptr<CollectingSink> sink(narrowing ? new ListSink(everyOther) : new CollectingSink);
      runScan(kind, *sink);
      // At least two reports, so the check of rising progress compares something.
      ASSERT_GE(sink->slices.size(), 2u);
      int64_t last = 0;
      for (const auto& slice : sink->slices) {
        EXPECT_GE(slice.first, last);
        EXPECT_LE(slice.first, slice.second);
        EXPECT_EQ(slice.second, sink->slices.front().second);
        last = slice.first;
      }
      EXPECT_EQ(sink->slices.back().first, sink->slices.back().second);
    }
  }
}

// Each scan runs to the end, then again with a sink that stops at its third report; the stopped
// run must have exactly three reports and a strict prefix of the full run's hits.
TEST_F(PassControlTest, AStopEndsTheScanAfterTheSlice) {
  for (int kind = 0; kind < 4; ++kind) {
    for (bool narrowing : {false, true}) {
      if (kind == 2 && !narrowing) continue;
      SCOPED_TRACE(::testing::Message() << "scan " << kind << (narrowing ? " narrowing" : ""));
      CollectingSink whole;
      std::unique_ptr<CollectingSink> all(narrowing ? new ListSink(everyOther) : new CollectingSink);
      runScan(kind, *all);
      if (narrowing) {
        StoppingSink<ListSink> stopping(3, everyOther);
        runScan(kind, stopping);
        // Exactly three: the scan made no further report once sliceDone returned false.
        ASSERT_EQ(stopping.slices.size(), 3u);
        EXPECT_LT(stopping.hits.size(), all->hits.size());
        // Same offsets in the same order as the full run, up to where the stopped run ended.
        EXPECT_EQ(stopping.hits, Offsets(all->hits.begin(), all->hits.begin() + stopping.hits.size()));
      } else {
        StoppingSink<CollectingSink> stopping(3);
        runScan(kind, stopping);
        ASSERT_EQ(stopping.slices.size(), 3u);
        // Without narrowing, nothing may be reported after the stopping slice: the final count
        // equals the count at the third report.
        EXPECT_EQ(stopping.hits.size(), stopping.hitsAtReport.back());
        EXPECT_LT(stopping.hits.size(), all->hits.size());
        EXPECT_EQ(stopping.hits, Offsets(all->hits.begin(), all->hits.begin() + stopping.hits.size()));
      }
    }
  }
}

// A frontend whose user stops a pass after some progress reports.
class StoppingFrontend : public test::FakeFrontend {
 public:
  // Records every report and returns false on the one that brings the count to stopAfter;
  // stopAfter=1 stops on the first report, a negative value never stops.
  bool passProgress(const PassProgress& progress) override {
    reports.push_back(progress);
    return stopAfter < 0 || static_cast<int>(reports.size()) < stopAfter;
  }
  int stopAfter = -1;
  std::vector<PassProgress> reports;
};

// Runs commands through the interpreter with slots 2 and 3 holding files of four scan blocks each
// and the lists in offsets.bnm and andoffs.bnm.
class PassCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Needed before any check that compares logged lines with texts from the language table.
    ASSERT_TRUE(test::loadEnglish());
    // The recorder is made first because the interpreter takes it by reference; members are
    // destroyed in reverse order, so the interpreter goes before the recorder, settings and
    // frontend it uses.
    recorder.reset(new OffsetRecorder(dir.file("offsets.bnm").c_str(), dir.file("andoffs.bnm").c_str(), frontend));
    interpreter.reset(new Interpreter(frontend, *recorder, settings));
    // Every byte is 7, so "search 2 7" hits at every offset.
    std::string bytes(4 * scanBlockSize, '\x07');
    test::writeFile(dir.file("save"), bytes);
    test::writeFile(dir.file("later"), bytes);
    frontend.openInto(2, dir.file("save"));
    frontend.openInto(3, dir.file("later"));
  }
  // Clearing first makes the result only what this one command logged.
  std::vector<std::string> run(const std::string& line) {
    frontend.lines.clear();
    interpreter->interpret(line.c_str());
    return frontend.lines;
  }

  test::TempDir dir;
  StoppingFrontend frontend;
  Settings settings;
  std::unique_ptr<OffsetRecorder> recorder;
  std::unique_ptr<Interpreter> interpreter;
};

// That the lists then stay as they were is the recorder's abandon, tested
// with the recorder.
TEST_F(PassCommandTest, AStoppedPassEndsAtOnceAndSaysSo) {
  // A previous list long enough that a narrowing pass reports before its end.
  Offsets many;
  for (int32_t p = 0; p < 100000; ++p) many.push_back(p);
  const std::string current = test::recordBytes(many), previous = test::recordBytes({0, 1, 5, 9, 12});
  const char* const lines[] = {"search 2 7", "search 2 7 and", "search 2 7 and drift=3", "compare 2 == 3",
                               "compare 2 >= 3 and motorola dataSize=4"};
  for (const char* line : lines) {
    SCOPED_TRACE(line);
    // Both lists are rewritten before each line, so every command starts from the same lists
    // whatever the one before it left.
    test::writeFile(dir.file("offsets.bnm"), current);
    test::writeFile(dir.file("andoffs.bnm"), previous);
    frontend.reports.clear();
    // With 1, the first progress report already returns false.
    frontend.stopAfter = 1;
    std::vector<std::string> logged = run(line);
    // A single report: the pass made no further progress report after the stop.
    ASSERT_EQ(frontend.reports.size(), 1u);
    ASSERT_FALSE(logged.empty());
    // The last logged line is the stop text filled in with done and total from that report.
    EXPECT_EQ(logged.back(), XStr::format(lngStr(txt::passStopped), static_cast<long>(frontend.reports[0].done),
                                          static_cast<long>(frontend.reports[0].total))
                                 .c_str());
    EXPECT_LT(frontend.reports[0].done, frontend.reports[0].total);
  }
}

// From start=10 over four blocks of 7s every offset matches, so done, total and found must each
// equal 4 * scanBlockSize - 10, and the written list must hold that many records.
TEST_F(PassCommandTest, ProgressCountsTheOffsetsFound) {
  frontend.stopAfter = -1;
  run("search 2 7 start=10");
  ASSERT_GE(frontend.reports.size(), 4u);
  const PassProgress& last = frontend.reports.back();
  EXPECT_EQ(last.done, 4 * scanBlockSize - 10);
  EXPECT_EQ(last.total, last.done);
  EXPECT_EQ(last.found, last.done);
  EXPECT_EQ(test::listRecords(dir.file("offsets.bnm")).size(), static_cast<size_t>(last.found));
}

// A file size limit stands in for a full disk: the list cannot take the
// hits, so the scan ends at the first slice instead of running on for nothing.
TEST_F(PassCommandTest, AListThatCannotBeWrittenEndsTheScanAtOnce) {
  // Three offsets whose file must be unchanged byte for byte after the failed search.
  const std::string current = test::recordBytes({1, 2, 3});
  test::writeFile(dir.file("offsets.bnm"), current);
  frontend.stopAfter = -1;
  test::FileSizeLimit limit(64 * 1024);
  // If the limit could not be set, the test ends here rather than passing without a full disk.
  ASSERT_TRUE(limit.ok());
  std::vector<std::string> logged = run("search 2 7");
  // Lifted right after the command, so the file reads that follow are not limited.
  limit.lift();
  // A scan that ran on would report each of its four blocks.
  EXPECT_LE(frontend.reports.size(), 1u);
  // The log must say that the lists are as before.
  EXPECT_NE(std::find(logged.begin(), logged.end(), std::string(lngText(txt::listsAsBefore))), logged.end());
  EXPECT_EQ(test::readFile(dir.file("offsets.bnm")), current);
}

// After each command the recorder's list info gives the slot scanned, the value width, the byte
// order and the file length.
TEST_F(PassCommandTest, TheListKnowsWhatItWasMadeFrom) {
  // A string gives its own length as width, "abc" giving 3, and the compare without dataSize is
  // expected to use 2.
  const struct {
    const char* line;
    int slot, width;
    bool motorola;
  } cases[] = {
      {"search 2 7", 2, 1, false},
      {"search 3 7 dataSize=4 motorola", 3, 4, true},
      {"search 2 \"abc\"", 2, 3, false},
      {"compare 3 != 2", 3, 2, false},
      {"compare 2 < 3 dataSize=4 motorola and", 2, 4, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    run(c.line);
    const ListInfo& info = recorder->listInfo();
    EXPECT_EQ(info.slot, c.slot);
    EXPECT_EQ(info.width, c.width);
    EXPECT_EQ(info.motorola, c.motorola);
    // Both slot files are four blocks long, so every case expects the same length.
    EXPECT_EQ(info.fileLength, 4 * scanBlockSize);
  }
}

}  // namespace
}  // namespace brenmarrow
