// HexFile: opening, the centred chunk cache, reads at the end and writes.
#include "core/hex_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

// Binary mode writes the bytes unchanged.
void writeAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Byte i of the pattern file is i * 7 modulo 251, so every place can be told apart.
std::string patternBytes(int n) {
  std::string s(n, 0);
  for (int i = 0; i < n; ++i) s[i] = static_cast<char>((i * 7) % 251);
  return s;
}

// Constructing on a missing path leaves the object closed with an empty fileName, and it does not
// create the file.
TEST(HexFileTest, AMissingFileIsNeverCreated) {
  test::TempDir dir;
  HexFile f(dir.file("new.sav").c_str());
  EXPECT_FALSE(f.isOpen());
  EXPECT_EQ(f.openFailure(), OpenFailure::missing);
  EXPECT_STREQ(f.fileName.c_str(), "");
  EXPECT_FALSE(std::filesystem::exists(dir.file("new.sav")));
}

// Each failed open records its reason and the requested path, but leaves fileName, fileLen and the
// open file as they were. A path through the regular file "ok" counts as missing.
TEST(HexFileTest, OnlyARegularFileIsOpenedAndAFailedOpenKeepsTheFileItHeld) {
  test::TempDir dir;
  writeAll(dir.file("ok"), "abc");
  ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
  const struct {
    std::string path;
    OpenFailure failure;
  } cases[] = {
      {dir.file("missing"), OpenFailure::missing},
      {dir.file("ok/below"), OpenFailure::missing},
      {dir.path, OpenFailure::folder},
      {dir.file("pipe"), OpenFailure::notRegular},
      {"/dev/null", OpenFailure::notRegular},
  };
  HexFile f(dir.file("ok").c_str());
  ASSERT_TRUE(f.isOpen());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_FALSE(f.open(c.path.c_str()));
    EXPECT_EQ(f.openFailure(), c.failure);
    EXPECT_FALSE(f.tooLarge());
    EXPECT_TRUE(f.isOpen());
    EXPECT_STREQ(f.fileName.c_str(), dir.file("ok").c_str());
    EXPECT_EQ(f.fileLen, 3);
    EXPECT_STREQ(f.requestedName().c_str(), c.path.c_str());
  }
  // A HexFile built on a folder holds nothing and refuses a write.
  HexFile none(dir.path.c_str());
  EXPECT_STREQ(none.fileName.c_str(), "");
  EXPECT_EQ(none.fileLen, 0);
  EXPECT_FALSE(none.isOpen());
  char b;
  EXPECT_FALSE(none.write(&b, 0, 1));
}

// In these steps each new chunk starts 4096 bytes before the offset: 10000 gives 5904 and 14100
// gives 10004, while 1000 and 100 are clamped to 0. 12000 keeps 5904, so a read inside the chunk
// already held loads nothing new.
TEST(HexFileTest, ChunksAreCentredOnTheOffset) {
  test::TempDir dir;
  writeAll(dir.file("big"), patternBytes(30000));
  const struct {
    int32_t offset;
    int32_t chunkStart;
  } steps[] = {{1000, 0}, {10000, 5904}, {12000, 5904}, {14100, 10004}, {100, 0}};
  HexFile f(dir.file("big").c_str());
  for (const auto& s : steps) {
    SCOPED_TRACE(s.offset);
    uint8_t b[4];
    EXPECT_EQ(f.read(b, s.offset, 4), 4);
    EXPECT_EQ(f.chunkStart, s.chunkStart);
    EXPECT_EQ(b[0], (s.offset * 7) % 251);
    EXPECT_EQ(b[3], ((s.offset + 3) * 7) % 251);
  }
}

TEST(HexFileTest, ALongReadStillLiesInsideTheChunk) {
  test::TempDir dir;
  writeAll(dir.file("big"), patternBytes(30000));
  HexFile f(dir.file("big").c_str());
  std::vector<uint8_t> b(8000);
  // All 8000 bytes come back, and the pattern at both ends shows they come from the right offsets.
  EXPECT_EQ(f.read(b.data(), 10000, 8000), 8000);
  EXPECT_EQ(b[0], (10000 * 7) % 251);
  EXPECT_EQ(b[7999], (17999 * 7) % 251);
}

TEST(HexFileTest, ReadCountsOnlyBytesInsideTheFile) {
  test::TempDir dir;
  writeAll(dir.file("three"), "abc");
  HexFile f(dir.file("three").c_str());
  uint8_t b[4];
  // Traced in a 3-byte file: from offset 2 one byte remains, at the end 0, past the end a negative
  // value, and a negative offset gives 0.
  EXPECT_EQ(f.read(b, 2, 4), 1);
  EXPECT_EQ(b[0], 'c');
  EXPECT_EQ(f.read(b, 3, 4), 0);
  EXPECT_LT(f.read(b, 5, 4), 0);
  EXPECT_LT(f.read(b, 2000000000, 4), 0);
  EXPECT_EQ(f.read(b, -2, 4), 0);
}

TEST(HexFileTest, WritesAreSeenAfterOpeningAgain) {
  test::TempDir dir;
  writeAll(dir.file("f"), "abcdef");
  HexFile f(dir.file("f").c_str());
  uint8_t b[2];
  f.read(b, 0, 2);
  ASSERT_TRUE(f.write("XY", 1, 2));
  f.read(b, 1, 2);
  EXPECT_EQ(b[0], 'b');  // the cached chunk is stale until the file is opened again
  // A write past the end at offset 7 is accepted, but fileLen stays 6 until reopening shows 8.
  EXPECT_TRUE(f.write("Z", 7, 1));
  EXPECT_EQ(f.fileLen, 6);
  XStr name = f.fileName;
  f.close();
  f.open(name);
  EXPECT_EQ(f.fileLen, 8);
  f.read(b, 1, 2);
  EXPECT_EQ(b[0], 'X');
  EXPECT_EQ(b[1], 'Y');
}

TEST(HexFileTest, AFileBeyond32BitOffsetsIsNotOpened) {
  test::TempDir dir;
  const std::string path = dir.file("huge");
  { std::ofstream touch(path); }
  // 2147483648 is one past the largest 32-bit signed offset, so this file is refused.
  ASSERT_EQ(truncate(path.c_str(), 2147483648LL), 0);
  HexFile f(path.c_str());
  EXPECT_TRUE(f.tooLarge());
  EXPECT_STREQ(f.fileName.c_str(), "");
  EXPECT_EQ(f.fileLen, 0);
  EXPECT_FALSE(f.isOpen());
  EXPECT_STREQ(f.requestedName().c_str(), path.c_str());

  ASSERT_EQ(truncate(path.c_str(), 2147483647LL), 0);
  HexFile largest(path.c_str());
  EXPECT_FALSE(largest.tooLarge());
  EXPECT_EQ(largest.fileLen, 2147483647);
  uint8_t b[4];
  // At offset 2147483645 only the last two bytes remain.
  EXPECT_EQ(largest.read(b, 2147483645, 4), 2);
}

}  // namespace
}  // namespace brenmarrow
