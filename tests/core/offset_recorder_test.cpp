// The offset list files through plain and narrowing passes, byte for byte.
#include "core/offset_recorder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/fake_frontend.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

class ViewSpy : public OffsetListView {
 public:
  void detach() override { attached = nullptr; }
  void attach(HexFile* list) override {
    attached = list;
    attaches++;
  }
  HexFile* attached = nullptr;
  int attaches = 0;
};

class OffsetRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test::loadEnglish()); }

  std::string current() const { return dir.file("offsets.bnm"); }
  std::string previous() const { return dir.file("andoffs.bnm"); }

  void pass(OffsetRecorder& r, bool narrowing, const std::vector<int32_t>& hits) {
    if (narrowing)
      r.startAnd();
    else
      r.startNew();
    for (int32_t off : hits) r.add(off);
    r.finish();
  }

  test::TempDir dir;
  test::FakeFrontend frontend;
};

TEST_F(OffsetRecorderTest, StartsIdleOnAnEmptyCurrentList) {
  OffsetRecorder r(current().c_str(), previous().c_str(), frontend);
  EXPECT_TRUE(std::filesystem::exists(current()));
  EXPECT_EQ(r.recordCount(), 0);
  EXPECT_FALSE(r.passOpen());
}

TEST_F(OffsetRecorderTest, PlainPassesWriteTheirHitsAndEmptyThePreviousList) {
  test::writeFile(previous(), test::recordBytes({1, 2}));
  OffsetRecorder r(current().c_str(), previous().c_str(), frontend);
  pass(r, false, {3, 8, 12});
  EXPECT_EQ(test::listRecords(current()), (std::vector<int32_t>{3, 8, 12}));
  EXPECT_EQ(std::filesystem::file_size(previous()), 0u);
  EXPECT_EQ(r.recordCount(), 3);
  int32_t off = -1;
  EXPECT_TRUE(r.record(2, off));
  EXPECT_EQ(off, 12);
  EXPECT_FALSE(r.record(3, off));

  pass(r, false, {});
  EXPECT_EQ(std::filesystem::file_size(current()), 0u);
  EXPECT_EQ(std::filesystem::file_size(previous()), 0u);
}

TEST_F(OffsetRecorderTest, NarrowingKeepsOnlyOffsetsThePreviousListHolds) {
  const struct {
    std::vector<int32_t> previous, hits, kept;
  } cases[] = {
      {{10, 20}, {15, 20}, {20}},
      {{10, 20, 30}, {5, 20, 25, 40}, {20}},
      {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}},
      {{0, 4, 8}, {0, 1, 2, 3, 5, 8, 9}, {0, 8}},
      {{7}, {1, 2, 3}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.hits));
    test::writeFile(current(), test::recordBytes(c.previous));
    OffsetRecorder r(current().c_str(), previous().c_str(), frontend);
    pass(r, true, c.hits);
    EXPECT_EQ(test::listRecords(current()), c.kept);
    EXPECT_EQ(test::listRecords(previous()), c.previous);
  }
  EXPECT_TRUE(frontend.messages.empty());
}

TEST_F(OffsetRecorderTest, TwoNarrowingPassesNarrowTwice) {
  OffsetRecorder r(current().c_str(), previous().c_str(), frontend);
  pass(r, false, {1, 2, 3, 4});
  pass(r, true, {2, 3, 4, 5});
  pass(r, true, {1, 3});
  EXPECT_EQ(test::listRecords(current()), (std::vector<int32_t>{3}));
  EXPECT_EQ(test::listRecords(previous()), (std::vector<int32_t>{2, 3, 4}));
}

TEST_F(OffsetRecorderTest, NarrowingAnEmptyListShowsTheNoticeAndFindsNothing) {
  const struct {
    const char* name;
    bool currentExists;
  } cases[] = {{"empty current list", true}, {"no current list", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    frontend.messages.clear();
    OffsetRecorder r(current().c_str(), previous().c_str(), frontend);
    pass(r, false, {});
    std::filesystem::remove(previous());
    if (!c.currentExists) std::filesystem::remove(current());
    pass(r, true, {1, 2});
    ASSERT_EQ(frontend.messages.size(), 1u);
    EXPECT_EQ(frontend.messages[0], std::string(lngText(16)) + "|" + lngText(75));
    EXPECT_EQ(std::filesystem::file_size(current()), 0u);
    EXPECT_EQ(std::filesystem::file_size(previous()), 0u);
  }
}

TEST_F(OffsetRecorderTest, OnlyWholeRecordsCount) {
  test::writeFile(current(), test::recordBytes({5, 9}, "xy"));
  OffsetRecorder r(current().c_str(), previous().c_str(), frontend);
  EXPECT_EQ(r.recordCount(), 2);
  pass(r, true, {5, 9, 10});
  EXPECT_EQ(test::listRecords(current()), (std::vector<int32_t>{5, 9}));
}

TEST_F(OffsetRecorderTest, ListsLongerThanTheBuffersSurviveWhole) {
  std::vector<int32_t> all, even, everyThird;
  for (int32_t i = 0; i < 100000; ++i) {
    all.push_back(i);
    if (i % 2 == 0) even.push_back(i);
    if (i % 3 == 0) everyThird.push_back(i);
  }
  std::vector<int32_t> sixth;
  for (int32_t i = 0; i < 100000; i += 6) sixth.push_back(i);
  OffsetRecorder r(current().c_str(), previous().c_str(), frontend);
  pass(r, false, all);
  EXPECT_EQ(test::listRecords(current()), all);
  pass(r, true, even);
  EXPECT_EQ(test::listRecords(current()), even);
  pass(r, true, everyThird);
  EXPECT_EQ(test::listRecords(current()), sixth);
}

TEST_F(OffsetRecorderTest, TheViewIsDetachedDuringAPass) {
  ViewSpy view;
  OffsetRecorder r(current().c_str(), previous().c_str(), frontend);
  r.setView(&view);
  EXPECT_EQ(view.attached, r.currentList());
  r.startNew();
  EXPECT_EQ(view.attached, nullptr);
  r.add(4);
  r.finish();
  ASSERT_NE(view.attached, nullptr);
  EXPECT_EQ(view.attached->fileLen, 4);
  EXPECT_EQ(view.attaches, 2);
}

TEST_F(OffsetRecorderTest, AListThatCannotBeWrittenIsReportedOnce) {
  std::string missingDir = dir.file("no-such-dir/");
  OffsetRecorder r((missingDir + "offsets.bnm").c_str(), (missingDir + "andoffs.bnm").c_str(), frontend);
  pass(r, false, {1, 2, 3});
  ASSERT_EQ(frontend.lines.size(), 1u);
  EXPECT_NE(frontend.lines[0].find("cannot be written"), std::string::npos) << frontend.lines[0];
  EXPECT_EQ(r.recordCount(), 0);
}

TEST_F(OffsetRecorderTest, ListsThatCannotBeMovedOrReadAreReported) {
  // Directories stand in for lists that the system refuses to move or read.
  const struct {
    const char* name;
    std::string current, previous, said;
  } cases[] = {
      {"previous list cannot be deleted", "offsets.bnm", "busy", "cannot be deleted"},
      {"current list cannot be renamed", "lists", "lists/andoffs.bnm", "cannot be renamed"},
      {"previous list cannot be read", "dir-list", "moved-list", "cannot be read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::create_directories(dir.file("busy/inside"));
    std::filesystem::create_directories(dir.file("lists"));
    std::filesystem::create_directories(dir.file("dir-list"));
    test::writeFile(current(), test::recordBytes({4, 5}));
    frontend.lines.clear();
    OffsetRecorder r(dir.file(c.current).c_str(), dir.file(c.previous).c_str(), frontend);
    pass(r, true, {4, 5});
    ASSERT_EQ(frontend.lines.size(), 1u);
    EXPECT_NE(frontend.lines[0].find(c.said), std::string::npos) << frontend.lines[0];
    EXPECT_NE(frontend.lines[0].find(dir.path), std::string::npos) << frontend.lines[0];
    EXPECT_TRUE(frontend.messages.empty());
    EXPECT_EQ(test::listRecords(current()), (std::vector<int32_t>{4, 5}));
  }
}

TEST_F(OffsetRecorderTest, AFullDiskIsReported) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  OffsetRecorder r("/dev/full", previous().c_str(), frontend);
  r.startNew();
  for (int32_t i = 0; i < 20000; ++i) r.add(i);
  r.finish();
  ASSERT_EQ(frontend.lines.size(), 1u);
  EXPECT_NE(frontend.lines[0].find("No space left"), std::string::npos) << frontend.lines[0];
}

}  // namespace
}  // namespace brenmarrow
