// When a running pass is shown and the keyboard read, the progress line,
// and the reading of keys typed during a pass.
#include "ui/pass_meter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "core/support/out_str.h"
#include "core/support/texts.h"

namespace brenmarrow {
namespace {

using std::chrono::milliseconds;
using Time = PassMeter::Clock::time_point;

// A fixed time point, so no test reads the real clock; each report is given its time.
const Time t0{milliseconds(1000000)};

// The total defaults to 1000, so the done count alone moves the progress.
PassProgress at(int64_t done, int64_t total = 1000, int64_t found = 0) { return PassProgress{done, total, found}; }

TEST(PassMeter, AShortPassIsNeverShownButItsKeysAreRead) {
  PassMeter meter;
  const auto first = meter.report(at(0), t0);
  // The very first report reads the keyboard but draws nothing.
  EXPECT_TRUE(first.keys) << "an Esc typed at once counts";
  EXPECT_FALSE(first.draw);
  // At 5 ms, too soon after the last read, the keyboard is not read again; at 25 ms it is.
  EXPECT_FALSE(meter.report(at(10), t0 + milliseconds(5)).keys) << "not on every slice";
  const auto later = meter.report(at(20), t0 + milliseconds(25));
  EXPECT_TRUE(later.keys);
  EXPECT_FALSE(later.draw);
  // At 249 ms the pass is still not drawn; the first draw comes at 250 ms after the pass's first
  // report.
  EXPECT_FALSE(meter.report(at(30), t0 + milliseconds(249)).draw);
  EXPECT_FALSE(meter.shown());
}

TEST(PassMeter, ALongPassIsShownAfterAQuarterSecondThenRedrawnAFewTimesASecond) {
  PassMeter meter;
  meter.report(at(0), t0);
  int draws = 0, keyReads = 0;
  // One report a millisecond for two seconds.
  for (int ms = 1; ms <= 2000; ++ms) {
    // One report each millisecond, with done = ms / 2.
    const auto due = meter.report(at(ms / 2), t0 + milliseconds(ms));
    if (due.draw) {
      if (draws == 0) {
        EXPECT_EQ(ms, 250) << "first drawn after a quarter second";
      }
      ++draws;
    }
    keyReads += due.keys;
  }
  EXPECT_TRUE(meter.shown());
  // Draws at 250 ms, then 450, 650 and so on up to 1850, give 9; the bounds allow one either way.
  EXPECT_GE(draws, 8);  // 250 ms, then every 200 ms up to 2 s
  EXPECT_LE(draws, 10);
  // Esc within 0.1 s: the keyboard is read at least every 20 ms, and far
  // less often than the slices come.
  EXPECT_GE(keyReads, 2000 / 20 - 1);
  EXPECT_LE(keyReads, 2000 / 20 + 1);
}

TEST(PassMeter, TheEndOrANewRangeStartsTheClockAgain) {
  PassMeter meter;
  meter.report(at(0), t0);
  EXPECT_TRUE(meter.report(at(500), t0 + milliseconds(300)).draw);
  meter.end();
  EXPECT_FALSE(meter.running());
  EXPECT_FALSE(meter.shown());
  // After `end()`, the report at 400 ms starts a new pass, so 600 ms (200 ms later) is too soon to
  // draw and 650 ms (250 ms later) draws.
  EXPECT_FALSE(meter.report(at(0), t0 + milliseconds(400)).draw) << "a new pass starts unseen";
  EXPECT_TRUE(meter.running());
  EXPECT_FALSE(meter.report(at(10), t0 + milliseconds(600)).draw);
  EXPECT_TRUE(meter.report(at(20), t0 + milliseconds(650)).draw);
  // A count that goes back is another pass, whose window stays; its clock
  // starts again for the keyboard.
  EXPECT_TRUE(meter.report(at(5), t0 + milliseconds(651)).keys);
}

// An empty total or a done past the total gives 100 and a negative done gives 0; the expected 99
// for INT64_MAX - 1 requires a result free of int64 overflow from done × 100.
TEST(PassProgressText, PercentOfTheRangeAndOffsetsFound) {
  const struct {
    PassProgress p;
    int percent;
  } cases[] = {
      {{0, 1000, 0}, 0},           {{5, 1000, 0}, 0},        {{999, 1000, 0}, 99},
      {{1000, 1000, 0}, 100},      {{1, 3, 0}, 33},          {{0, 0, 0}, 100},
      {{2, 1, 0}, 100},            {{-1, 10, 0}, 0},         {{INT64_MAX - 1, INT64_MAX, 0}, 99},
      {{INT64_MAX / 2, INT64_MAX, 0}, 50},
  };
  for (const auto& c : cases)
    EXPECT_EQ(percentDone(c.p), c.percent) << c.p.done << " of " << c.p.total;

  ASSERT_EQ(lang.load(BRENMARROW_SOURCE_DIR "/lang/english.lng"), 1);
  // One of four gives "25%", followed by the 1234 offsets found.
  const std::string text = progressText(PassProgress{1, 4, 1234}).c_str();
  EXPECT_EQ(text, XStr::format(lngText(txt::progressLine), "25%", 1234L).c_str());
  EXPECT_NE(text.find("25%"), std::string::npos) << text;
  EXPECT_NE(text.find("1234"), std::string::npos) << text;
}

// Only an Esc as the last byte counts; Esc followed by more bytes, as in arrow, F1 or mouse
// sequences, is part of a key sequence.
TEST(TypedKeys, OnlyAnEscapeByteAtTheEndIsTheEscKey) {
  const struct {
    std::string bytes;
    bool escape;
  } cases[] = {
      {"\x1b", true},       {"abc\x1b", true},   {"\x1b\x1b", true},  {"\x1b[A", false},
      {"\x1bx", false},     {"\x1bOP", false},   {"x", false},        {"", false},
      {"\x1b[<0;5;5M", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(endsWithLoneEscape(c.bytes.data(), c.bytes.size()), c.escape) << "bytes of length " << c.bytes.size();
}

class TypedKeysPipe : public ::testing::Test {
 protected:
  // The pipe's read end is given to `dropTypedKeys` as the terminal; the test writes "typed" bytes
  // into `fds[1]`.
  void SetUp() override { ASSERT_EQ(::pipe(fds), 0); }
  void TearDown() override {
    ::close(fds[0]);
    // `fds[1]` is -1 once a test has closed it itself, so it is not closed twice.
    if (fds[1] >= 0) ::close(fds[1]);
  }
  void type(const std::string& bytes) { ASSERT_EQ(::write(fds[1], bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  int fds[2] = {-1, -1};
};

TEST_F(TypedKeysPipe, ReadsWithoutWaitingAndDropsWhatWasTyped) {
  // An empty pipe returns none without blocking.
  EXPECT_EQ(dropTypedKeys(fds[0]), TypedKeys::none);
  type("search 1 5\r\x1b[A");
  EXPECT_EQ(dropTypedKeys(fds[0]), TypedKeys::others);
  EXPECT_EQ(dropTypedKeys(fds[0]), TypedKeys::none) << "nothing is left to be replayed";
  type("xyz\x1b");
  EXPECT_EQ(dropTypedKeys(fds[0]), TypedKeys::escape);
  type(std::string(5000, 'k') + "\x1b");
  // The Esc comes after 5000 other bytes, so the whole burst must be drained to see it come last.
  EXPECT_EQ(dropTypedKeys(fds[0]), TypedKeys::escape) << "a long burst ending in Esc";
}

TEST_F(TypedKeysPipe, AClosedTerminalIsNoticed) {
  ::close(fds[1]);
  fds[1] = -1;
  // With the write end closed, reading hits end of input, which is reported as `terminalGone`.
  EXPECT_EQ(dropTypedKeys(fds[0]), TypedKeys::terminalGone);
}

}  // namespace
}  // namespace brenmarrow
