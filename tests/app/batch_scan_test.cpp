// End-to-end runs of brenmarrow-batch through the find-narrow cycle on
// saves built like real ones: a value that moved between two saves, found
// again with drift=, and a comparison of high-byte-first values.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/fake_frontend.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

using Offsets = std::vector<int32_t>;

class BatchScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::loadEnglish());
    std::filesystem::copy_file(BRENMARROW_SOURCE_DIR "/lang/english.lng", dir.file("english.lng"));
  }

  // Runs the batch in the program directory with the files and the lines
  // of standard input; returns its output.
  std::string run(const std::string& files, const std::string& input) {
    test::writeFile(dir.file("stdin.txt"), input);
    std::string command = "cd '" + dir.path + "' && BRENMARROW_DIR='" + dir.path + "' '" + BRENMARROW_BATCH_BIN +
                          "' " + files + " < stdin.txt > stdout.txt";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return test::readFile(dir.file("stdout.txt"));
  }
  Offsets list() const { return test::listRecords(dir.file("offsets.bnm")); }

  test::TempDir dir;
};

TEST_F(BatchScanTest, AValueMovedByAHundredBytesIsFoundWithDrift) {
  // The hero's gold (4 bytes) at 1200; in the later save the game stored
  // 100 bytes of new objects before the hero, and the gold went down.
  std::string early(4000, '\x11'), later(4100, '\x11');
  early.replace(1200, 4, std::string("\x40\xe2\x01\x00", 4));  // 123456
  later.replace(1300, 4, std::string("\xdc\xe1\x01\x00", 4));  // 123356
  later.replace(3000, 4, std::string("\xdc\xe1\x01\x00", 4));  // the same amount elsewhere, far away
  test::writeFile(dir.file("early.sav"), early);
  test::writeFile(dir.file("later.sav"), later);
  run("early.sav", "search 1 123456\n");
  ASSERT_EQ(list(), (Offsets{1200}));
  std::string out = run("later.sav", "search 1 123356 and drift=100\n");
  EXPECT_EQ(list(), (Offsets{1300}));
  EXPECT_EQ(test::listRecords(dir.file("andoffs.bnm")), (Offsets{1200}));
  EXPECT_NE(out.find(XStr::format(lngStr(txt::optionsWithDrift), 0L, 0L, lngStr(txt::sizeAuto), 1, 100L).c_str()),
            std::string::npos)
      << out;
}

TEST_F(BatchScanTest, MotorolaComparesHighByteFirst) {
  // 16-bit values whose order depends on the byte order: ff 01 against
  // 01 ff is 511 against -255 low byte first, -255 against 511 high byte
  // first; 00 05 against 00 04 is 1280 against 1024, or 5 against 4.
  test::writeFile(dir.file("one.sav"), std::string("\xff\x01\x00\x05", 4));
  test::writeFile(dir.file("two.sav"), std::string("\x01\xff\x00\x04", 4));
  run("one.sav two.sav", "compare 1 < 2 step=2\n");
  EXPECT_EQ(list(), (Offsets{}));  // low byte first: 511 < -255 and 1280 < 1024 are both false
  std::string out = run("one.sav two.sav", "compare 1 < 2 step=2 motorola\n");
  EXPECT_EQ(list(), (Offsets{0}));  // high byte first: -255 < 511; 5 < 4 is false
  EXPECT_NE(out.find(lngText(txt::byteOrderHighFirst)), std::string::npos) << out;
  run("one.sav two.sav", "compare 1 > 2 step=2 motorola\n");
  EXPECT_EQ(list(), (Offsets{2}));
}

}  // namespace
}  // namespace brenmarrow
