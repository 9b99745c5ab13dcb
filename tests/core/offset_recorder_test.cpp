// The offset list files through plain and narrowing passes, byte for byte:
// passes that finish, stop, fail or are broken off; the lock between
// instances; the info beside each list; going back to the previous list.
#include "core/offset_recorder.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/fake_frontend.h"
#include "core/list_files.h"
#include "core/list_info_file.h"
#include "core/support/texts.h"
#include "support/logged_text.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

using test::textf;

namespace fs = std::filesystem;
using Offsets = std::vector<int32_t>;

// Records what the recorder does to its view: attached mirrors the last attach or detach, and
// attaches counts attach calls.
class ViewSpy : public OffsetListView {
 public:
  void detach() override { attached = false; }
  void attach() override {
    attached = true;
    attaches++;
  }
  bool attached = false;
  int attaches = 0;
};

// Each test gets its own folder, with offsets.bnm as the current list and andoffs.bnm as the
// previous one. English texts are loaded so expected lines can be built with textf.
class OffsetRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test::loadEnglish()); }

  std::string current() const { return dir.file("offsets.bnm"); }
  std::string previous() const { return dir.file("andoffs.bnm"); }
  // A new recorder over the two paths, logging to the test's frontend. Several may be made in one
  // test to act as later runs.
  std::unique_ptr<OffsetRecorder> recorder() {
    return std::make_unique<OffsetRecorder>(current().c_str(), previous().c_str(), frontend);
  }

  // A whole pass: startAnd to narrow the current list, or startNew to replace it. Each hit is
  // added in order, then finish writes and reports.
  void pass(OffsetRecorder& r, bool narrowing, const Offsets& hits, const ListInfo& info = ListInfo()) {
    if (narrowing)
      r.startAnd(info);
    else
      r.startNew(info);
    for (int32_t off : hits) r.add(off);
    r.finish();
  }

  // Every file of the folder but the lock file, with its bytes.
  std::map<std::string, std::string> folder() const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(dir.path))
      if (e.path().filename() != "offsets.lck")
        files[e.path().filename().string()] = e.is_symlink() ? "link" : test::readFile(e.path().string());
    return files;
  }

  // True when the line is anywhere among the logged lines.
  bool logged(const std::string& line) const {
    return std::find(frontend.lines.begin(), frontend.lines.end(), line) != frontend.lines.end();
  }

  test::TempDir dir;
  test::FakeFrontend frontend;
};

// Making a recorder creates an empty current list. With no records, it is neither narrowing nor
// failed.
TEST_F(OffsetRecorderTest, StartsIdleOnAnEmptyCurrentList) {
  auto r = recorder();
  EXPECT_TRUE(fs::exists(current()));
  EXPECT_EQ(r->recordCount(), 0);
  EXPECT_FALSE(r->narrowing());
  EXPECT_FALSE(r->failed());
}

// A plain pass drops the old previous list {1, 2}, moves the current {5, 6, 7} to previous, and
// writes the hits as current. record(i) fetches by index and fails at i == recordCount(). A plain
// pass with no hits still writes an empty current list and moves {3, 8, 12} to previous.
TEST_F(OffsetRecorderTest, PlainPassesWriteTheirHitsAndKeepTheListTheyReplaced) {
  test::writeFile(previous(), test::recordBytes({1, 2}));
  test::writeFile(current(), test::recordBytes({5, 6, 7}));
  auto r = recorder();
  pass(*r, false, {3, 8, 12});
  EXPECT_EQ(test::listRecords(current()), (Offsets{3, 8, 12}));
  EXPECT_EQ(test::listRecords(previous()), (Offsets{5, 6, 7}));
  EXPECT_EQ(r->recordCount(), 3);
  int32_t off = -1;
  EXPECT_TRUE(r->record(2, off));
  EXPECT_EQ(off, 12);
  EXPECT_FALSE(r->record(3, off));
  EXPECT_EQ(frontend.lines.back(), textf(txt::offsetsFound, 3L));

  pass(*r, false, {});
  EXPECT_EQ(fs::file_size(current()), 0u);
  EXPECT_EQ(test::listRecords(previous()), (Offsets{3, 8, 12}));
  EXPECT_EQ(frontend.lines.back(), textf(txt::offsetsFound, 0L));
}

// The new list takes the current name by an exchange of names where the
// current list stands, and by a plain rename where it is missing; either
// way a reader of the replaced list keeps reading it whole, and no file but
// the lists and their info stays behind.
TEST_F(OffsetRecorderTest, APassReplacesTheCurrentListWithoutLeavingTheOldOne) {
  const struct {
    const char* name;
    bool currentMissing;
    bool narrowing;
  } cases[] = {{"plain pass over a list", false, false},
               {"narrowing pass over a list", false, true},
               {"plain pass, current list missing", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& e : fs::directory_iterator(dir.path)) fs::remove(e.path());
    auto r = recorder();
    pass(*r, false, {1, 2, 3, 4});
    // The reader opens the current list before it is replaced. Afterwards, reading 16 bytes (its
    // four four-byte records) must still succeed, so the old file is moved away, not cut short in
    // place.
    int reader = ::open(current().c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);
    // With the current list removed, the second pass has no current list to exchange with.
    if (c.currentMissing) fs::remove(current());
    pass(*r, c.narrowing, {2, 4});
    EXPECT_EQ(test::listRecords(current()), (Offsets{2, 4}));
    char old[16];
    EXPECT_EQ(::pread(reader, old, sizeof old, 0), 16) << "the replaced list stays whole for its reader";
    ::close(reader);
    const std::set<std::string> lists = {"andoffs.bnm", "andoffs.inf", "offsets.bnm", "offsets.inf"};
    // Any name besides the two lists and their info files, such as a temporary file, fails the
    // check.
    for (const auto& e : folder()) EXPECT_EQ(lists.count(e.first), 1u) << e.first << " stayed behind";
  }
}

// Narrowing keeps the hits the current list also holds, moves that list to previous, and first
// logs kept out of the previous count. For {0, 4, 8} with hits {0, 1, 2, 3, 5, 8, 9}, 0 and 8
// stay: 2 of 3.
TEST_F(OffsetRecorderTest, NarrowingKeepsOnlyOffsetsThePreviousListHolds) {
  const struct {
    Offsets previous, hits, kept;
  } cases[] = {
      {{10, 20}, {15, 20}, {20}},
      {{10, 20, 30}, {5, 20, 25, 40}, {20}},
      {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
      {{0, 4, 8}, {0, 1, 2, 3, 5, 8, 9}, {0, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.hits));
    test::writeFile(current(), test::recordBytes(c.previous));
    frontend.lines.clear();
    auto r = recorder();
    pass(*r, true, c.hits);
    EXPECT_EQ(test::listRecords(current()), c.kept);
    EXPECT_EQ(test::listRecords(previous()), c.previous);
    ASSERT_FALSE(frontend.lines.empty());
    EXPECT_EQ(frontend.lines[0], textf(txt::offsetsKept, static_cast<long>(c.kept.size()),
                                       static_cast<long>(c.previous.size())));
  }
  // No case raises a message; the results go to logged lines only.
  EXPECT_TRUE(frontend.messages.empty());
}

// {1, 2, 3, 4} narrowed by {2, 3, 4, 5} gives {2, 3, 4}, then narrowed by {1, 3} gives {3}.
// Previous holds the list from before the last narrowing.
TEST_F(OffsetRecorderTest, TwoNarrowingPassesNarrowTwice) {
  auto r = recorder();
  pass(*r, false, {1, 2, 3, 4});
  pass(*r, true, {2, 3, 4, 5});
  pass(*r, true, {1, 3});
  EXPECT_EQ(test::listRecords(current()), (Offsets{3}));
  EXPECT_EQ(test::listRecords(previous()), (Offsets{2, 3, 4}));
}

// Narrowing an empty list, whether the file is empty or missing, raises one note with
// previousListEmpty and logs 0 of 0. Both lists are left as empty files. The previous list is
// removed first, so the empty previous list afterwards is made by this pass.
TEST_F(OffsetRecorderTest, NarrowingAnEmptyListShowsTheNoticeAndFindsNothing) {
  const struct {
    const char* name;
    bool currentExists;
  } cases[] = {{"empty current list", true}, {"no current list", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frontend.messages.clear();
    auto r = recorder();
    pass(*r, false, {});
    fs::remove(previous());
    if (!c.currentExists) fs::remove(current());
    pass(*r, true, {1, 2});
    ASSERT_EQ(frontend.messages.size(), 1u);
    EXPECT_EQ(frontend.messages[0], std::string(lngText(txt::noteTitle)) + "|" + lngText(txt::previousListEmpty));
    EXPECT_EQ(fs::file_size(current()), 0u);
    EXPECT_EQ(fs::file_size(previous()), 0u);
    EXPECT_TRUE(logged(textf(txt::offsetsKept, 0L, 0L)));
  }
}

// The list is two records plus two stray bytes, 10 bytes in all, so recordCount is 2. Narrowing
// reads only 5 and 9, so the hit 10 has nothing to match.
TEST_F(OffsetRecorderTest, OnlyWholeRecordsCount) {
  test::writeFile(current(), test::recordBytes({5, 9}, "xy"));
  auto r = recorder();
  EXPECT_EQ(r->recordCount(), 2);
  pass(*r, true, {5, 9, 10});
  EXPECT_EQ(test::listRecords(current()), (Offsets{5, 9}));
}

// 300000 records. Narrowing the even offsets by every third leaves every sixth, since 6 is the
// least common multiple of 2 and 3.
TEST_F(OffsetRecorderTest, ListsLongerThanTheBuffersSurviveWhole) {
  Offsets all, even, everyThird, sixth;
  for (int32_t i = 0; i < 300000; ++i) {
    all.push_back(i);
    if (i % 2 == 0) even.push_back(i);
    if (i % 3 == 0) everyThird.push_back(i);
    if (i % 6 == 0) sixth.push_back(i);
  }
  auto r = recorder();
  pass(*r, false, all);
  EXPECT_EQ(test::listRecords(current()), all);
  pass(*r, true, even);
  EXPECT_EQ(test::listRecords(current()), even);
  pass(*r, true, everyThird);
  EXPECT_EQ(test::listRecords(current()), sixth);
}

// addKept writes whole blocks into the pass, offsets 0, 3, 6 and on in ascending order. That is
// 332083 offsets in all, the count logged at finish.
TEST_F(OffsetRecorderTest, BlocksOfKeptOffsetsOfEverySizeAreWrittenInOrder) {
  // Blocks smaller than the buffer, filling it exactly, and far larger.
  const size_t blocks[] = {1, 3, 1000, 65536, 65535, 200001, 7};
  Offsets all;
  auto r = recorder();
  r->startNew();
  int32_t next = 0;
  for (size_t size : blocks) {
    Offsets block;
    for (size_t i = 0; i < size; ++i) block.push_back(next++ * 3);
    r->addKept(block.data(), block.size());
    all.insert(all.end(), block.begin(), block.end());
  }
  r->finish();
  EXPECT_EQ(test::listRecords(current()), all);
  EXPECT_EQ(frontend.lines.back(), textf(txt::offsetsFound, static_cast<long>(all.size())));
}

// candidates hands out the offsets of the list being narrowed in runs, and a run of 0 ends the
// walk. The list holds 0, 2, 4 up to 399998, so keeping multiples of 8 keeps every fourth. Each
// offset must be seen once and in order, and finish leaves narrowing() false.
TEST_F(OffsetRecorderTest, CandidatesWalkThePreviousListOnce) {
  Offsets previousList;
  for (int32_t i = 0; i < 200000; ++i) previousList.push_back(i * 2);
  test::writeFile(current(), test::recordBytes(previousList));
  auto r = recorder();
  r->startAnd();
  // A narrowing scan: take candidates, keep every fourth, hand those over.
  Offsets seen, kept;
  for (int32_t from = 0;;) {
    const CandidateRun run = r->candidates(from, 1000);
    const int32_t* batch = run.offs;
    const int n = run.count;
    if (n == 0) break;
    Offsets keep;
    for (int i = 0; i < n; ++i) {
      seen.push_back(batch[i]);
      if (batch[i] % 8 == 0) keep.push_back(batch[i]);
    }
    r->addKept(keep.data(), keep.size());
    kept.insert(kept.end(), keep.begin(), keep.end());
    // The next run starts one past the last offset taken, so no offset is seen twice.
    from = batch[n - 1] + 1;
  }
  r->finish();
  EXPECT_EQ(seen, previousList);
  EXPECT_EQ(test::listRecords(current()), kept);
  EXPECT_EQ(test::listRecords(previous()), previousList);
  EXPECT_FALSE(r->narrowing());
}

// The view is detached from startNew until finish and attached again after it. attaches is 2: one
// from setView and one from finish.
TEST_F(OffsetRecorderTest, TheViewIsDetachedDuringAPass) {
  ViewSpy view;
  auto r = recorder();
  r->setView(&view);
  EXPECT_TRUE(view.attached);
  r->startNew();
  EXPECT_FALSE(view.attached);
  r->add(4);
  r->finish();
  EXPECT_TRUE(view.attached);
  EXPECT_EQ(r->recordCount(), 1);
  EXPECT_EQ(view.attaches, 2);
  r->setView(nullptr);
}

// A pass that ends early, at any point, leaves the folder as it was.
TEST_F(OffsetRecorderTest, AnAbandonedPassLeavesBothListsAsTheyWere) {
  for (bool narrowing : {false, true}) {
    SCOPED_TRACE(narrowing ? "narrowing" : "plain");
    auto r = recorder();
    pass(*r, false, {1, 2, 3, 4, 5, 6});
    pass(*r, true, {2, 4, 6}, ListInfo{1, 4, false, 100});
    auto before = folder();
    for (int added : {0, 1, 100000}) {
      if (narrowing)
        r->startAnd();
      else
        r->startNew();
      for (int32_t i = 0; i < added; ++i) r->add(i);
      r->abandon();
      EXPECT_EQ(folder(), before) << added << " offsets added";
      EXPECT_EQ(r->recordCount(), 3);
      EXPECT_EQ(r->listInfo().fileLength, 100);
    }
  }
}

// A write that fails: a file size limit stands in for a full disk.
TEST_F(OffsetRecorderTest, AFailedWriteStopsThePassAndKeepsTheLists) {
  auto r = recorder();
  pass(*r, false, {7, 8, 9});
  auto before = folder();
  frontend.lines.clear();
  test::FileSizeLimit limit(64 * 1024);
  ASSERT_TRUE(limit.ok());
  r->startNew();
  int32_t added = 0;
  while (!r->failed() && added < 1000000) r->add(added++);
  EXPECT_TRUE(r->failed());
  r->finish();
  limit.lift();
  EXPECT_LT(added, 1000000);
  EXPECT_EQ(folder(), before);
  ASSERT_EQ(frontend.lines.size(), 2u);
  EXPECT_EQ(frontend.lines[0], textf(txt::listUnwritable, XStr(current().c_str()), XStr(strerror(EFBIG))));
  EXPECT_EQ(frontend.lines[1], lngText(txt::listsAsBefore));
  EXPECT_FALSE(r->failed()) << "only an open pass fails";
}

// In a folder that does not exist the lock file cannot be made. The pass logs the lock error with
// ENOENT and listsAsBefore, and records nothing. warnIfRoomShort(2^50) logs listRoomShort for 4 <<
// 50 bytes, four per record. Only the first 40 characters of the expected line are looked for.
TEST_F(OffsetRecorderTest, AFolderWithoutListsOrRoomIsReported) {
  std::string missingDir = dir.file("no-such-dir/");
  OffsetRecorder r((missingDir + "offsets.bnm").c_str(), (missingDir + "andoffs.bnm").c_str(), frontend);
  pass(r, false, {1, 2, 3});
  EXPECT_EQ(frontend.lines, (std::vector<std::string>{textf(txt::listsLockFailed,
                                                             XStr((missingDir + "offsets.lck").c_str()),
                                                             XStr(strerror(ENOENT))),
                                                       lngText(txt::listsAsBefore)}));
  EXPECT_EQ(r.recordCount(), 0);

  frontend.lines.clear();
  auto lists = recorder();
  lists->startNew();
  lists->warnIfRoomShort(int64_t{1} << 50);
  lists->abandon();
  ASSERT_EQ(frontend.lines.size(), 1u);
  EXPECT_NE(frontend.lines[0].find(textf(txt::listRoomShort, 4L << 50, 0L).substr(0, 40)), std::string::npos)
      << frontend.lines[0];
}

// In turn, each of the four names is a link to a list elsewhere. Two passes and goBack must leave
// the target {1, 2, 3}, the link and the folder unchanged, and log listIsLink for that name.
// Unless the link is itself the current list, a real current list is written next to it.
TEST_F(OffsetRecorderTest, SymbolicLinksAreNeverWrittenThrough) {
  test::TempDir elsewhere;
  const std::string target = elsewhere.file("target.bnm");
  for (std::string name : {"offsets.bnm", "andoffs.bnm", "offsets.inf", "andoffs.inf"}) {
    SCOPED_TRACE(name);
    for (const auto& e : fs::directory_iterator(dir.path)) fs::remove(e.path());
    test::writeFile(target, test::recordBytes({1, 2, 3}));
    if (name != "offsets.bnm") test::writeFile(current(), test::recordBytes({1, 2, 3}));
    fs::create_symlink(target, dir.file(name));
    frontend.lines.clear();
    auto r = recorder();
    auto before = folder();
    for (bool narrowing : {false, true}) pass(*r, narrowing, {2, 3});
    r->goBack();
    EXPECT_EQ(test::listRecords(target), (Offsets{1, 2, 3}));
    EXPECT_TRUE(fs::is_symlink(dir.file(name)));
    EXPECT_EQ(folder(), before);
    EXPECT_TRUE(logged(textf(txt::listIsLink, XStr(dir.file(name).c_str()))));
  }
}

// A folder in the place of a list or its info is kept with its content, and the folder as a whole
// is unchanged. A listNotAFile line names it.
TEST_F(OffsetRecorderTest, AFolderInAListsPlaceIsReportedAndLeftAlone) {
  for (std::string name : {"offsets.bnm", "andoffs.bnm", "andoffs.inf"}) {
    SCOPED_TRACE(name);
    for (const auto& e : fs::directory_iterator(dir.path)) fs::remove_all(e.path());
    if (name != "offsets.bnm") test::writeFile(current(), test::recordBytes({1, 2, 3}));
    fs::create_directories(dir.file(name + "/inside"));
    frontend.lines.clear();
    auto r = recorder();
    auto before = folder();
    pass(*r, false, {2, 3});
    pass(*r, true, {2, 3});
    r->goBack();
    EXPECT_EQ(folder(), before);
    EXPECT_TRUE(fs::is_directory(dir.file(name + "/inside")));
    EXPECT_TRUE(logged(textf(txt::listNotAFile, XStr(dir.file(name).c_str()))));
  }
}

// The info written with a list is read back by a later recorder. Narrowing moves the current info
// to andoffs.inf with its list and gives the new current list the new info; goBack swaps both
// back. A current list rewritten by other code has no info: fileLength -1 and width 0.
TEST_F(OffsetRecorderTest, TheInfoOfAListOutlivesTheRunAndMovesWithIt) {
  const ListInfo first{2, 4, true, 43500}, second{2, 4, true, 43572};
  {
    auto r = recorder();
    pass(*r, false, {10, 20, 30}, first);
    EXPECT_EQ(r->listInfo().fileLength, 43500);
  }
  auto r = recorder();
  EXPECT_EQ(r->listInfo().slot, 2);
  EXPECT_EQ(r->listInfo().width, 4);
  EXPECT_TRUE(r->listInfo().motorola);
  EXPECT_EQ(r->listInfo().fileLength, 43500);
  pass(*r, true, {20}, second);
  EXPECT_EQ(r->listInfo().fileLength, 43572);
  EXPECT_EQ(listInfoFor(dir.file("andoffs.inf").c_str(), previous().c_str()).fileLength, 43500);
  r->goBack();
  EXPECT_EQ(r->listInfo().fileLength, 43500);
  EXPECT_EQ(r->recordCount(), 3);
  EXPECT_EQ(listInfoFor(dir.file("andoffs.inf").c_str(), previous().c_str()).fileLength, 43572);

  // A list rewritten by something else loses its info rather than take a wrong one.
  test::writeFile(current(), test::recordBytes({1, 2}));
  auto later = recorder();
  EXPECT_EQ(later->listInfo().fileLength, -1);
  EXPECT_EQ(later->listInfo().width, 0);
}

// A narrowing that keeps nothing keeps both lists and their info, and logs keptNothingListStays
// with the 2 records. It adds a drift line when the file length then and now differ: 500 to 600
// grew by 100, 572 to 500 shrank by 72. An unknown earlier length (-1) adds none. The next
// narrowing works on the same {10, 20} and keeps 20: 1 of 2.
TEST_F(OffsetRecorderTest, NothingKeptKeepsTheListAndPointsAtAChangedLength) {
  const struct {
    const char* name;
    int64_t then, now;
    std::string lengthLine;
  } cases[] = {
      {"same length", 500, 500, ""},
      {"unknown length", -1, 600, ""},
      {"longer", 500, 600, textf(txt::fileGrewDrift, 100L, 500L, 600L, 100L)},
      {"shorter", 572, 500, textf(txt::fileShrankDrift, 72L, 572L, 500L, 72L)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& e : fs::directory_iterator(dir.path)) fs::remove(e.path());
    auto r = recorder();
    pass(*r, false, {4});
    // This info is the one the nothing-kept narrowing compares its file length against.
    pass(*r, false, {10, 20}, ListInfo{1, 2, false, c.then});
    auto before = folder();
    frontend.lines.clear();
    pass(*r, true, {15}, ListInfo{1, 2, false, c.now});
    std::vector<std::string> expected = {textf(txt::keptNothingListStays, 2L)};
    if (!c.lengthLine.empty()) expected.push_back(c.lengthLine);
    EXPECT_EQ(frontend.lines, expected);
    EXPECT_EQ(folder(), before) << "both lists and their info stay";
    EXPECT_EQ(r->recordCount(), 2);
    EXPECT_EQ(r->listInfo().fileLength, c.then);
    // The narrowing right after it narrows the same list.
    frontend.lines.clear();
    pass(*r, true, {20, 30}, ListInfo{1, 2, false, c.now});
    EXPECT_EQ(frontend.lines, std::vector<std::string>{textf(txt::offsetsKept, 1L, 2L)});
    EXPECT_EQ(test::listRecords(previous()), (Offsets{10, 20}));
  }
}

// goBack after a plain pass restores {1, 2} with its info (length 100, width 2) and logs backDone
// with 2 records. A second goBack brings back the empty list that pass made, with width 4, so back
// also works from a list it restored.
TEST_F(OffsetRecorderTest, BackAfterAPlainPassBringsTheListItReplaced) {
  auto r = recorder();
  pass(*r, false, {1, 2}, ListInfo{1, 2, false, 100});
  pass(*r, false, {}, ListInfo{2, 4, true, 200});
  frontend.lines.clear();
  r->goBack();
  EXPECT_EQ(frontend.lines, std::vector<std::string>{textf(txt::backDone, 2L)});
  EXPECT_EQ(test::listRecords(current()), (Offsets{1, 2}));
  EXPECT_EQ(r->listInfo().fileLength, 100);
  EXPECT_EQ(r->listInfo().width, 2);
  frontend.lines.clear();
  r->goBack();
  EXPECT_EQ(frontend.lines, std::vector<std::string>{textf(txt::backDone, 0L)}) << "an empty list a pass made";
  EXPECT_EQ(r->listInfo().width, 4);
}

// Each case writes a list with valid info, sets one field in offsets.inf beyond its range, and
// makes a new recorder. The info is dropped (width 0, fileLength -1) while the two records stay.
// One line names the file, the field, the value and the allowed range.
TEST_F(OffsetRecorderTest, AnInfoFieldOutOfRangeLeavesTheListWithoutItsInfo) {
  const struct {
    const char* field;
    const char* from;
    const char* to;
    long lowest, highest;
  } cases[] = {
      {"width", "width=2\n", "width=200\n", 0, 8},
      {"slot", "slot=1\n", "slot=-3\n", 0, 9},
      {"fileLength", "fileLength=10\n", "fileLength=-7\n", -1, INT64_MAX},
      {"motorola", "motorola=0\n", "motorola=7\n", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    for (const auto& e : fs::directory_iterator(dir.path)) fs::remove(e.path());
    {
      auto r = recorder();
      pass(*r, false, {4, 8}, ListInfo{1, 2, false, 10});
    }
    const std::string info = dir.file("offsets.inf");
    std::string text = test::readFile(info);
    ASSERT_NE(text.find(c.from), std::string::npos) << text;
    text.replace(text.find(c.from), std::strlen(c.from), c.to);
    test::writeFile(info, text);
    frontend.lines.clear();
    auto r = recorder();
    EXPECT_EQ(r->listInfo().width, 0);
    EXPECT_EQ(r->listInfo().fileLength, -1);
    EXPECT_EQ(r->recordCount(), 2);
    // The value is the text between "field=" and the newline: for "width=200\n", substr(6, 10 - 5
    // - 2) is "200".
    const std::string value = std::string(c.to).substr(std::strlen(c.field) + 1, std::strlen(c.to) - std::strlen(c.field) - 2);
    const std::string said = textf(txt::listInfoOutOfRange, XStr(info.c_str()), XStr(c.field), XStr(value.c_str()),
                                   c.lowest, c.highest);
    EXPECT_EQ(frontend.lines, std::vector<std::string>{said});
  }
}

// On a first run, and after the first plain pass, goBack logs backNothing and leaves the folder as
// it was.
TEST_F(OffsetRecorderTest, BackRefusesWithoutAPreviousList) {
  const struct {
    const char* name;
    bool plainPass;
  } cases[] = {{"first run", false}, {"after a plain pass", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& e : fs::directory_iterator(dir.path)) fs::remove(e.path());
    auto r = recorder();
    if (c.plainPass) pass(*r, false, {4, 5});
    auto before = folder();
    frontend.lines.clear();
    r->goBack();
    EXPECT_EQ(frontend.lines, std::vector<std::string>{lngText(txt::backNothing)});
    EXPECT_EQ(folder(), before);
  }
}

// While first holds an open narrowing, second waits, times out, logs three lines and changes
// nothing. After first finishes, followReplacedList reloads the new list in second once, then
// reports nothing new. second then narrows {2, 3} by {3}, and first follows that one-record list.
TEST_F(OffsetRecorderTest, PassesOfTwoInstancesTakeTurns) {
  auto first = recorder();
  pass(*first, false, {1, 2, 3});
  test::FakeFrontend otherFrontend;
  OffsetRecorder second(current().c_str(), previous().c_str(), otherFrontend);
  // Keeps second's wait for the lock short.
  second.setLockTimeout(100);
  first->startAnd();
  first->add(2);
  auto before = folder();
  pass(second, true, {1, 3});
  EXPECT_EQ(otherFrontend.lines,
            (std::vector<std::string>{textf(txt::listsLockedWaiting, 1), textf(txt::listsLockTimedOut, 1),
                                      lngText(txt::listsAsBefore)}));
  first->add(3);
  EXPECT_EQ(folder(), before) << "a waiting instance changes nothing";
  first->finish();
  EXPECT_EQ(test::listRecords(current()), (Offsets{2, 3}));

  EXPECT_TRUE(second.followReplacedList());
  EXPECT_EQ(second.recordCount(), 2);
  EXPECT_FALSE(second.followReplacedList()) << "nothing new since";
  otherFrontend.lines.clear();
  pass(second, true, {3});
  EXPECT_EQ(otherFrontend.lines, std::vector<std::string>{textf(txt::offsetsKept, 1L, 2L)});
  EXPECT_TRUE(first->followReplacedList());
  EXPECT_EQ(first->recordCount(), 1);
}

// The states a kill can leave at each step of moving the lists, made by
// hand: each is either undone or completed by the next instance.
TEST_F(OffsetRecorderTest, AMoveBrokenOffAtAnyStepIsUndoneOrCompleted) {
  // ListFiles gives the pending and info paths the recorder uses, so the test can make each state
  // itself.
  ListFiles files(current().c_str(), previous().c_str());
  // Leaves current {2, 3} with info length 11 and previous {1, 2, 3} with info length 10.
  auto prepare = [&] {
    for (const auto& e : fs::directory_iterator(dir.path)) fs::remove(e.path());
    auto r = recorder();
    pass(*r, false, {1, 2, 3}, ListInfo{1, 2, false, 10});
    pass(*r, true, {2, 3}, ListInfo{1, 2, false, 11});
  };
  // Not yet done: a finished temporary list without its info.
  prepare();
  auto before = folder();
  // A pending list without pending info, plus a half-written temporary file. A new recorder
  // removes both, and the folder is as before.
  test::writeFile(files.pendingListPath.c_str(), test::recordBytes({3}));
  test::writeFile(dir.file("offsets.bnm.new.tmp-abc123"), "half");
  recorder();
  EXPECT_EQ(folder(), before);

  // Done: the pending info arrived; each later step may be missing.
  for (int stepsDone = 0; stepsDone <= 4; ++stepsDone) {
    SCOPED_TRACE(stepsDone);
    prepare();
    ListInfoRecord pending;
    pending.info = ListInfo{1, 2, false, 12};
    pending.followUp = "narrowed";
    test::writeFile(files.pendingListPath.c_str(), test::recordBytes({3}));
    // The identity is taken from the pending list just written, so the pending info matches it.
    ASSERT_TRUE(identityOfPath(files.pendingListPath, pending.list));
    XStr why;
    ASSERT_TRUE(writeListInfo(files.pendingInfoPath, pending, why));
    if (stepsDone >= 1) {  // the current list's info went beside the previous list
      ListInfoRecord kept;
      ASSERT_TRUE(readListInfo(files.currentInfoPath, kept));
      ASSERT_TRUE(writeListInfo(files.previousInfoPath, kept, why));
    }
    // A hard link gives the current list a second name, which step 3 renames onto the previous
    // list.
    if (stepsDone >= 2) fs::create_hard_link(current(), dir.file("andoffs.bnm.tmp-link"));
    if (stepsDone >= 3) fs::rename(dir.file("andoffs.bnm.tmp-link"), previous());
    if (stepsDone >= 4) {  // the new list took the current name; the replaced one waits under the pending name
      // renameat2 with RENAME_EXCHANGE swaps the two names in one step.
      ASSERT_EQ(renameat2(AT_FDCWD, files.pendingListPath.c_str(), AT_FDCWD, current().c_str(), RENAME_EXCHANGE), 0);
    }
    auto r = recorder();
    EXPECT_EQ(test::listRecords(current()), (Offsets{3}));
    EXPECT_EQ(test::listRecords(previous()), (Offsets{2, 3}));
    EXPECT_EQ(r->listInfo().fileLength, 12);
    EXPECT_EQ(listInfoFor(files.previousInfoPath, files.previousPath).fileLength, 11);
    auto after = folder();
    EXPECT_EQ(after.size(), 4u) << "only the lists and their info stay";
  }
}

// After two passes, current is {2} with length 20 and previous is {1, 2, 3} with length 10. Only
// the list files are exchanged, so the new recorder must swap the info files as well. Current then
// has 3 records and length 10, and previous has length 20.
TEST_F(OffsetRecorderTest, InfoFilesLeftCrossedByAnInterruptedSwapAreUncrossed) {
  {
    auto r = recorder();
    pass(*r, false, {1, 2, 3}, ListInfo{1, 2, false, 10});
    pass(*r, true, {2}, ListInfo{3, 4, false, 20});
  }
  // The lists changed places, their info files not yet.
  ASSERT_EQ(renameat2(AT_FDCWD, current().c_str(), AT_FDCWD, previous().c_str(), RENAME_EXCHANGE), 0);
  auto r = recorder();
  EXPECT_EQ(r->recordCount(), 3);
  EXPECT_EQ(r->listInfo().fileLength, 10);
  EXPECT_EQ(listInfoFor(dir.file("andoffs.inf").c_str(), previous().c_str()).fileLength, 20);
}

// A sparse file of 2^29 + 10 four-byte records, 2^31 + 40 bytes. Index 2^29 lies past 2 GiB and
// reads 0, and index records is out of range.
TEST_F(OffsetRecorderTest, ListsLongerThan2GiBAreReadAt64BitPositions) {
  // A sparse list: its records are zeros but for the last ones.
  const int64_t records = (int64_t{1} << 29) + 10;  // 2 GiB and 40 bytes
  {
    std::FILE* f = std::fopen(current().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // (records - 2) * 4 is the byte offset of the second-last record, above what a 32-bit position
    // holds; fseeko takes an off_t.
    ASSERT_EQ(fseeko(f, (records - 2) * 4, SEEK_SET), 0);
    std::string tail = test::recordBytes({2000000000, 2147483647});
    ASSERT_EQ(std::fwrite(tail.data(), 1, tail.size(), f), tail.size());
    std::fclose(f);
  }
  auto r = recorder();
  EXPECT_EQ(r->recordCount(), records);
  int32_t off = -1;
  EXPECT_TRUE(r->record(records - 1, off));
  EXPECT_EQ(off, 2147483647);
  EXPECT_TRUE(r->record(records - 2, off));
  EXPECT_EQ(off, 2000000000);
  EXPECT_TRUE(r->record(int64_t{1} << 29, off));
  EXPECT_EQ(off, 0);
  EXPECT_FALSE(r->record(records, off));
  fs::remove(current());
}

}  // namespace
}  // namespace brenmarrow
