// Narrowing that follows moved data, end to end through brenmarrow-batch, on
// files built like saves: records of varied bytes, a zero-filled area and a
// repeated area, changed between passes by blocks inserted before the value,
// blocks removed and the value itself changed. Also the snapshots beside the
// lists: taken by every pass, moved by back, left out for files over the
// setting, of the decompressed bytes of a gzip save, and the snapshot
// command.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/batch_fixture.h"
#include "support/file_bytes.h"
#include "support/gzip_files.h"

namespace brenmarrow {
namespace {

using test::BatchResult;
using test::listRecords;
using test::textf;
using test::writeFile;
namespace fs = std::filesystem;

std::string randomBytes(size_t n, unsigned seed) {
  std::mt19937 gen(seed);
  std::string out(n, '\0');
  for (char& c : out) c = static_cast<char>(gen());
  return out;
}

std::string little(uint32_t value, int width) {
  std::string out;
  for (int i = 0; i < width; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
  return out;
}

bool has(const BatchResult& r, const std::string& line) { return r.out.find(line + "\n") != std::string::npos; }

// A save and where its value is: records, zeros, repeated records, records.
struct Save {
  std::string bytes;
  int32_t value = 0;  // offset of the value
};

constexpr int32_t zerosAt = 1064, repeatedAt = 1564, laterAt = 2204;

Save saveWith(uint32_t value, int width) {
  Save s;
  std::string unit = randomBytes(16, 7), repeated;
  for (int i = 0; i < 40; ++i) repeated += unit;
  s.bytes = randomBytes(zerosAt, 1) + std::string(500, '\0') + repeated + randomBytes(1500, 2);
  s.value = laterAt + 700;
  s.bytes.replace(s.value, width, little(value, width));
  return s;
}

// The edits of one case turn the save before into the save after, keeping
// s.value pointing at the value.
struct FollowCase {
  const char* name;
  std::function<void(Save&)> edit;
};

void insertAt(Save& s, int32_t at, const std::string& bytes) {
  s.bytes.insert(at, bytes);
  if (at <= s.value) s.value += static_cast<int32_t>(bytes.size());
}

void removeAt(Save& s, int32_t at, int32_t count) {
  s.bytes.erase(at, count);
  if (at < s.value) s.value -= count;
}

const std::vector<FollowCase> followCases = {
    {"a block inserted before the value", [](Save& s) { insertAt(s, 300, randomBytes(100, 3)); }},
    {"blocks removed before the value",
     [](Save& s) {
       removeAt(s, repeatedAt + 100, 64);
       removeAt(s, 500, 60);
     }},
    {"the zero-filled and repeated areas grow",
     [](Save& s) {
       insertAt(s, repeatedAt + 32, s.bytes.substr(repeatedAt, 48));
       insertAt(s, zerosAt + 100, std::string(24, '\0'));
     }},
};

struct Width {
  int width;
  uint32_t before, after;
};
const Width widths[] = {{1, 0x9c, 0x97}, {2, 1500, 1480}, {4, 70000, 69000}};

class FollowBatchTest : public test::BatchTest {
 protected:
  BatchResult pass(const std::string& line) { return run("game.sav", line + "\n"); }
  void forgetLists() {
    for (const auto& entry : fs::directory_iterator(dir.path)) {
      std::string name = entry.path().filename().string();
      if (name != "english.lng" && name != "game.sav" && name != "stdin.txt" && name != "stdout.txt")
        fs::remove(entry.path());
    }
  }
  std::vector<std::string> snapshots() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path))
      if (entry.path().filename().string().rfind("snapshot-", 0) == 0) names.push_back(entry.path().string());
    return names;
  }
};

// The value changed and its data moved: the following pass keeps exactly its
// new offset, where narrowing at the same offsets keeps nothing.
TEST_F(FollowBatchTest, NarrowingKeepsExactlyTheMovedValueInOnePass) {
  for (const FollowCase& c : followCases) {
    for (const Width& w : widths) {
      SCOPED_TRACE(std::string(c.name) + ", width " + std::to_string(w.width));
      Save before = saveWith(w.before, w.width), after = before;
      c.edit(after);
      after.bytes.replace(after.value, w.width, little(w.after, w.width));
      const std::string size = " dataSize=" + std::to_string(w.width);
      for (bool follow : {true, false}) {
        forgetLists();
        writeFile(dir.file("game.sav"), before.bytes);
        BatchResult first = pass("search 1 " + std::to_string(w.before) + size);
        std::vector<int32_t> found = listRecords(dir.file("offsets.bnm"));
        ASSERT_FALSE(found.empty()) << first.out;
        writeFile(dir.file("game.sav"), after.bytes);
        BatchResult second = pass("search 1 " + std::to_string(w.after) + size + " and" + (follow ? "" : " nofollow"));
        if (follow) {
          EXPECT_EQ(listRecords(dir.file("offsets.bnm")), std::vector<int32_t>{after.value}) << second.out;
          EXPECT_NE(second.out.find("Kept 1 of " + std::to_string(found.size()) + " offsets; "), std::string::npos)
              << second.out;
        } else {
          EXPECT_TRUE(has(second, textf(txt::keptNothingListStays, static_cast<long>(found.size())))) << second.out;
        }
      }
    }
  }
}

// A 1-byte counter inside hundreds of equal bytes, while the save grows at
// several places around it: each pass follows it, and the list holds it
// alone by the third pass.
TEST_F(FollowBatchTest, AOneByteValueAmongEqualBytesConvergesWithinThreePasses) {
  Save s;
  s.bytes = randomBytes(800, 11) + std::string(400, '\x0e') + randomBytes(800, 12);
  s.value = 800 + 150;
  writeFile(dir.file("game.sav"), s.bytes);
  pass("search 1 14 dataSize=1");
  const uint32_t counts[] = {13, 12, 11};
  std::vector<int32_t> list;
  for (int round = 0; round < 3; ++round) {
    insertAt(s, 100 + 50 * round, randomBytes(30 + round, 20 + round));
    insertAt(s, static_cast<int32_t>(s.bytes.size()) - 300, randomBytes(70, 30 + round));
    removeAt(s, 600, 16);
    s.bytes[s.value] = static_cast<char>(counts[round]);
    writeFile(dir.file("game.sav"), s.bytes);
    BatchResult r = pass("search 1 " + std::to_string(counts[round]) + " dataSize=1 and");
    list = listRecords(dir.file("offsets.bnm"));
    ASSERT_FALSE(list.empty()) << r.out;
  }
  EXPECT_EQ(list, std::vector<int32_t>{s.value});
}

// back after a following pass puts the previous list back with its own
// snapshot: narrowing it again follows from the bytes of its pass.
TEST_F(FollowBatchTest, BackAfterAFollowingPassPutsTheListBackWithItsSnapshot) {
  Save before = saveWith(1500, 2), after = before;
  insertAt(after, 200, randomBytes(100, 3));
  after.bytes.replace(after.value, 2, little(1480, 2));
  writeFile(dir.file("game.sav"), before.bytes);
  pass("search 1 1500 dataSize=2");
  std::vector<int32_t> first = listRecords(dir.file("offsets.bnm"));
  writeFile(dir.file("game.sav"), after.bytes);
  pass("search 1 1480 dataSize=2 and");
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), std::vector<int32_t>{after.value});
  EXPECT_EQ(snapshots().size(), 2u);
  BatchResult back = pass("back");
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), first) << back.out;
  BatchResult again = pass("search 1 1480 dataSize=2 and");
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), std::vector<int32_t>{after.value}) << again.out;
  EXPECT_NE(again.out.find("(+100)"), std::string::npos) << again.out;
}

// A gzip save is followed through its decompressed bytes.
TEST_F(FollowBatchTest, AGzipSaveIsFollowedThroughItsDecompressedBytes) {
  Save before = saveWith(70000, 4), after = before;
  removeAt(after, 400, 40);
  after.bytes.replace(after.value, 4, little(69000, 4));
  test::writeGzip(dir.file("game.sav"), before.bytes);
  pass("search 1 70000 dataSize=4");
  test::writeGzip(dir.file("game.sav"), after.bytes);
  BatchResult r = pass("search 1 69000 dataSize=4 and");
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), std::vector<int32_t>{after.value}) << r.out;
  EXPECT_NE(r.out.find("(-40)"), std::string::npos) << r.out;
}

// Without a snapshot (the file is over the setting) or with too little in
// common, narrowing keeps to the same offsets and the log says why.
TEST_F(FollowBatchTest, WithoutASnapshotOrWithLittleInCommonNarrowingStaysAtTheSameOffsets) {
  Save before = saveWith(1500, 2);
  writeFile(dir.file("brenmarw.ini"), "SnapshotLimit=0\n");
  writeFile(dir.file("game.sav"), before.bytes);
  BatchResult big = pass("search 1 1500 dataSize=2");
  EXPECT_TRUE(has(big, textf(txt::snapshotTooLarge, 1, static_cast<long>(before.bytes.size()), 0L))) << big.out;
  EXPECT_TRUE(snapshots().empty());
  fs::remove(dir.file("brenmarw.ini"));

  forgetLists();
  pass("search 1 1500 dataSize=2");
  std::string other = randomBytes(before.bytes.size(), 99);
  other.replace(before.value, 2, little(1500, 2));
  writeFile(dir.file("game.sav"), other);
  BatchResult little_ = pass("search 1 1500 dataSize=2 and");
  EXPECT_TRUE(has(little_, textf(txt::followSharesLittle, 1))) << little_.out;
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), std::vector<int32_t>{before.value});
}

// snapshot keeps the bytes now (after a 32-byte header) for the current
// list, in place of those of the list's own pass.
TEST_F(FollowBatchTest, TheSnapshotCommandGivesTheCurrentListTheBytesNow) {
  Save s = saveWith(1500, 2);
  writeFile(dir.file("game.sav"), s.bytes);
  pass("search 1 1500 dataSize=2");
  std::vector<std::string> ofPass = snapshots();
  ASSERT_EQ(ofPass.size(), 1u);
  EXPECT_EQ(test::readFile(ofPass[0]).substr(32), s.bytes);
  insertAt(s, 100, randomBytes(8, 5));
  writeFile(dir.file("game.sav"), s.bytes);
  BatchResult taken = pass("snapshot 1");
  EXPECT_TRUE(has(taken, textf(txt::snapshotTaken, 1, static_cast<long>(s.bytes.size())))) << taken.out;
  std::vector<std::string> now = snapshots();
  ASSERT_EQ(now.size(), 1u);
  EXPECT_EQ(test::readFile(now[0]).substr(32), s.bytes);
}

// A value the game never shows as a number (a health bar) is found from
// how it changed: snapshot, then decreased, increased and decreased=N, while
// the save grows and other bytes change between the passes.
TEST_F(FollowBatchTest, DecreasedAndIncreasedFindAValueNeverTyped) {
  Save s = saveWith(900, 2);
  writeFile(dir.file("game.sav"), s.bytes);
  BatchResult taken = pass("snapshot 1");
  ASSERT_TRUE(has(taken, textf(txt::snapshotTaken, 1, static_cast<long>(s.bytes.size())))) << taken.out;
  const uint32_t health[] = {850, 870, 845};
  const char* const words[] = {"decreased", "increased", "decreased=25"};
  const char* const options[] = {" dataSize=2", " and", " and"};
  for (int round = 0; round < 3; ++round) {
    insertAt(s, 200 + 40 * round, randomBytes(10 + round, 40 + round));
    s.bytes[zerosAt + 20 + round] = 1;  // noise: other bytes change too
    s.bytes[laterAt + 100 + round] ^= 0x20;
    s.bytes.replace(s.value, 2, little(health[round], 2));
    writeFile(dir.file("game.sav"), s.bytes);
    BatchResult r = pass(std::string("search 1 ") + words[round] + options[round]);
    EXPECT_TRUE(has(r, textf(txt::comparingWithSnapshot, 2, 1, XStr(words[round])))) << r.out;
    ASSERT_FALSE(listRecords(dir.file("offsets.bnm")).empty()) << r.out;
  }
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), std::vector<int32_t>{s.value});
}

// A change word needs a snapshot of the current list's file; without one
// the lists stay as they were.
TEST_F(FollowBatchTest, AChangeWordWithoutASnapshotSaysSoAndLeavesTheLists) {
  writeFile(dir.file("game.sav"), saveWith(900, 2).bytes);
  BatchResult r = pass("search 1 changed");
  EXPECT_TRUE(has(r, textf(txt::noSnapshot, 1, 1))) << r.out;
  EXPECT_FALSE(fs::exists(dir.file("andoffs.bnm")));
}

std::string hexOf(const std::string& bytes, size_t at, size_t count) {
  std::string out;
  char two[4];
  for (size_t i = 0; i < count && i < 16; ++i) {
    std::snprintf(two, sizeof two, i ? " %02x" : "%02x", static_cast<uint8_t>(bytes[at + i]));
    out += two;
  }
  return out + (count > 16 ? " ..." : "");
}

// diff of two saves: a block removed, a block inserted and values changed in
// place. The expected regions are worked out directly: the removal and the
// insertion where they were made, and the changed runs by comparing the
// bytes in place (joined across fewer than 4 equal bytes). The list holds
// the changed and inserted offsets of the second file.
TEST_F(FollowBatchTest, DiffLogsTheRegionsInOrderAndListsTheChangedOffsets) {
  std::mt19937 gen(31);
  std::string older(6000, '\0');
  for (char& c : older) c = static_cast<char>(gen() % 0xee);  // no 0xee: the inserted block stays apart
  const size_t cutAt = 700, cutLength = 48, insertAt_ = 3000, insertLength = 100;
  ASSERT_NE(older[cutAt], older[cutAt + cutLength]);
  ASSERT_NE(older[cutAt + cutLength - 1], older[cutAt - 1]);
  std::string newer = older.substr(0, cutAt) + older.substr(cutAt + cutLength);
  const size_t insertNew = insertAt_ - cutLength;
  newer.insert(insertNew, std::string(insertLength, '\xee'));
  // Values changed in place, after the insertion, some close together.
  for (size_t at : {4000u, 4002u, 4100u, 4101u, 4106u, 5500u}) newer[at] = static_cast<char>(~newer[at]);

  std::vector<std::string> expected = {
      textf(txt::diffDeleted, static_cast<long>(cutLength), static_cast<long>(cutAt), static_cast<long>(cutAt))};
  expected.push_back(textf(txt::diffInserted, static_cast<long>(insertLength), static_cast<long>(insertNew)));
  std::vector<int32_t> changed;
  for (size_t i = 0; i < insertLength; ++i) changed.push_back(static_cast<int32_t>(insertNew + i));
  const long shift = static_cast<long>(insertLength) - static_cast<long>(cutLength);
  for (size_t at = insertNew + insertLength; at < newer.size();) {
    if (newer[at] == older[at - shift]) {
      ++at;
      continue;
    }
    size_t end = at + 1, last = at;
    for (size_t q = at + 1; q < newer.size() && q < last + 4; ++q)
      if (newer[q] != older[q - shift]) last = q;
    end = last + 1;
    for (size_t q = at; q < end; ++q)
      if (newer[q] != older[q - shift]) changed.push_back(static_cast<int32_t>(q));
    expected.push_back(textf(txt::diffChanged, static_cast<long>(end - at), static_cast<long>(at - shift),
                             static_cast<long>(at), XStr(hexOf(older, at - shift, end - at).c_str()),
                             XStr(hexOf(newer, at, end - at).c_str())));
    at = end;
  }
  writeFile(dir.file("old.sav"), older);
  writeFile(dir.file("new.sav"), newer);
  BatchResult r = run("old.sav new.sav", "diff 1 2\n");
  std::string wanted = textf(txt::diffCount, static_cast<long>(expected.size()), 1, 2) + "\n";
  for (const std::string& line : expected) wanted += line + "\n";
  EXPECT_NE(r.out.find(wanted), std::string::npos) << r.out << "\nexpected:\n" << wanted;
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), changed);
}

// diff of one file compares it with the snapshot of the current list; a
// cap of 20 regions leaves the rest to diff ... all.
TEST_F(FollowBatchTest, DiffOfOneFileComparesWithItsSnapshotAndCapsTheRegions) {
  std::string bytes = randomBytes(4000, 41);
  writeFile(dir.file("game.sav"), bytes);
  pass("snapshot 1");
  for (int i = 0; i < 25; ++i) bytes[100 + 150 * i] = static_cast<char>(~bytes[100 + 150 * i]);
  writeFile(dir.file("game.sav"), bytes);
  BatchResult capped = pass("diff 1");
  EXPECT_TRUE(has(capped, textf(txt::diffCountSnapshot, 25L, 1))) << capped.out;
  EXPECT_TRUE(has(capped, textf(txt::diffMore, 5L, XStr("1")))) << capped.out;
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")).size(), 25u);
  pass("snapshot 1");  // the list changed: the snapshot goes with the new one
  bytes[3950] = static_cast<char>(~bytes[3950]);
  writeFile(dir.file("game.sav"), bytes);
  BatchResult all = pass("diff 1 all");
  EXPECT_TRUE(has(all, textf(txt::diffCountSnapshot, 1L, 1))) << all.out;
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), std::vector<int32_t>{3950});
}

}  // namespace
}  // namespace brenmarrow
