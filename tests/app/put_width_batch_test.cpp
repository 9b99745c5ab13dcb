// The width a put writes without a size option, through brenmarrow-batch:
// the width a list or pass of this file found at the offset, else the
// fewest bytes that hold the number; the log shows the numbers before and
// after, and a wider value that the bytes after belong to.
#include <cstdint>
#include <string>

#include "app/batch_fixture.h"
#include "support/file_bytes.h"

namespace brenmarrow::test {
namespace {

// A 64-byte save with value stored at offset at in width bytes, low byte first.
std::string saveWith(std::initializer_list<std::pair<int, std::pair<uint64_t, int>>> values) {
  std::string save(64, '\0');
  for (const auto& v : values)
    for (int i = 0; i < v.second.second; ++i)
      save[v.first + i] = static_cast<char>(v.second.first >> (8 * i));
  return save;
}

class PutWidthBatchTest : public BatchTest {
 protected:
  bool logged(const BatchResult& r, const std::string& line) { return r.out.find(line + "\n") != std::string::npos; }
};

TEST_F(PutWidthBatchTest, TheNaturalOrderKeepsTheWidthTheGoldWasFoundAt) {
  // Gold 123456 in 4 bytes at 16, hit points 13 in one byte at 40.
  const std::string save = saveWith({{16, {123456, 4}}, {40, {13, 1}}, {50, {7, 1}}});
  const struct {
    const char* lines;  // the searches before the put
  } cases[] = {
      {"search 1 123456\n"},                                  // the current list
      {"search 1 123456\nsearch 1 13\n"},                     // the previous list
      {"search 1 123456\nsearch 1 13\nsearch 1 7\n"},         // an earlier pass of this run
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    writeFile(dir.file("a.sav"), save);
    BatchResult r = run("-y a.sav", std::string(c.lines) + "put 1 16 500\n");
    EXPECT_EQ(readFile(dir.file("a.sav")), saveWith({{16, {500, 4}}, {40, {13, 1}}, {50, {7, 1}}})) << r.out;
    EXPECT_TRUE(logged(r, "123456 -> 500 (4 bytes)")) << r.out;
  }
}

TEST_F(PutWidthBatchTest, ElsewhereTheFewestBytesThatHoldTheNumber) {
  const struct {
    const char* line;
    std::string after;
    const char* numbers;
  } cases[] = {
      {"put 1 20 40000", saveWith({{20, {40000, 2}}, {22, {0x1111, 2}}}), "4096 -> 40000 (2 bytes)"},
      {"put 1 20 -129", saveWith({{20, {0xff7f, 2}}, {22, {0x1111, 2}}}), "4096 -> -129 (2 bytes)"},
      {"put 1 20 200", saveWith({{20, {0x10c8, 2}}, {22, {0x1111, 2}}}), "0 -> 200 (1 byte)"},
      {"put 1 20 70000", saveWith({{20, {70000, 4}}}), "286330880 -> 70000 (4 bytes)"},
      {"put 1 20 5l", saveWith({{20, {5, 4}}}), "286330880 -> 5 (4 bytes)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // 00 10 11 11 at 20: 4096 in 2 bytes, then two more bytes.
    std::string save = saveWith({{20, {0x1000, 2}}, {22, {0x1111, 2}}});
    writeFile(dir.file("a.sav"), save);
    BatchResult r = run("-y a.sav", std::string(c.line) + "\n");
    EXPECT_EQ(readFile(dir.file("a.sav")), c.after) << r.out;
    EXPECT_TRUE(logged(r, c.numbers)) << r.out;
  }
}

TEST_F(PutWidthBatchTest, ANarrowPutIntoAWiderValueShowsBothWidths) {
  writeFile(dir.file("a.sav"), saveWith({{16, {123456, 4}}}));
  BatchResult r = run("a.sav", "put 1 16 500\n");  // answered No: nothing is written
  EXPECT_TRUE(logged(r, "57920 -> 500 (2 bytes)")) << r.out;
  EXPECT_TRUE(logged(r, "The bytes after it hold a wider value: 123456 -> 66036 (4 bytes).")) << r.out;
  EXPECT_EQ(readFile(dir.file("a.sav")), saveWith({{16, {123456, 4}}}));
}

TEST_F(PutWidthBatchTest, AValueWiderThanTheListsWidthIsRefused) {
  const std::string save = saveWith({{10, {1790, 2}}});
  writeFile(dir.file("a.sav"), save);
  BatchResult r = run("-y a.sav", "search 1 1790\nput 1 10 123456\nput 1 10 123456 dataSize=4\n");
  EXPECT_TRUE(logged(r, "123456 does not fit in 2 bytes (-32768 to 65535); nothing is written.")) << r.out;
  EXPECT_TRUE(logged(r, "1790 -> 123456 (4 bytes)")) << r.out;
  EXPECT_EQ(readFile(dir.file("a.sav")), saveWith({{10, {123456, 4}}}));
}

TEST_F(PutWidthBatchTest, AnAutomaticFourByteSearchSaysANarrowerWidthHoldsTheValue) {
  writeFile(dir.file("a.sav"), saveWith({{3, {40000, 2}}}));
  BatchResult r = run("a.sav", "search 1 40000\nsearch 1 40000s\nsearch 1 70000\n");
  EXPECT_TRUE(logged(r, "40000 also fits in 2 bytes: 40000s")) << r.out;
  EXPECT_EQ(r.out.find("70000 also fits"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("40000s also fits"), std::string::npos) << r.out;
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), (Offsets{}));
}

}  // namespace
}  // namespace brenmarrow::test
