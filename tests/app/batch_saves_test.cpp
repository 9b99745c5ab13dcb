// End-to-end runs of brenmarrow-batch on small saves built like real ones:
// a game that replaces its save between two searches, two slots on one
// file, amounts wider than the number put, puts past the end, the answer
// No, values that do not fit, backups and undo, gzip saves, and names with
// blanks, quotes and no dot.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/batch_fixture.h"
#include "support/gzip_files.h"
#include "core/support/texts.h"

namespace brenmarrow {
namespace {

using test::BatchResult;
using test::Offsets;
using test::readFile;
using test::text;
using test::textf;
using test::writeFile;

// A save of 64 bytes holding the 4-byte amount at offset 40.
std::string saveWithAmount(uint32_t amount, size_t length = 64) {
  std::string bytes(length, '\x11');
  for (int i = 0; i < 4; ++i) bytes[40 + i] = static_cast<char>(amount >> (8 * i));
  return bytes;
}

bool has(const BatchResult& r, const std::string& line) { return r.out.find(line + "\n") != std::string::npos; }

class BatchSavesTest : public test::BatchTest {
 protected:
  // Runs the batch on the lines that script prints to its standard output;
  // the script can wait for a log line with wait_for TEXT and change the
  // files between two commands, as a game does while the program runs.
  BatchResult runScript(const std::string& args, const std::string& script) {
    writeFile(dir.file("script.sh"), "wait_for() { until grep -qF -- \"$1\" stdout.txt; do sleep 0.05; done; }\n" +
                                         script);
    std::string command = "cd '" + dir.path + "' && : > stdout.txt && export BRENMARROW_DIR='" + dir.path +
                          "' && sh script.sh | '" + BRENMARROW_BATCH_BIN + "' " + args + " > stdout.txt";
    int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readFile(dir.file("stdout.txt"))};
  }
  std::string path(const std::string& name) { return dir.file(name); }
  bool sh(const std::string& command) { return std::system(("cd '" + dir.path + "' && " + command).c_str()) == 0; }
};

TEST_F(BatchSavesTest, ASaveReplacedBetweenTwoSearchesIsReadAgainAndPutIntoTheNewFile) {
  writeFile(path("hero.sav"), saveWithAmount(123456));
  writeFile(path("later.sav"), saveWithAmount(123400, 72));
  BatchResult r = runScript("-y hero.sav",
                            "echo 'search 1 123456'\n"
                            "wait_for 'Looking for '\n"
                            // The game saves anew: a new, longer file renamed over the old one.
                            "ln hero.sav old.sav\n"
                            "mv later.sav hero.sav\n"
                            "echo 'search 1 123400 and'\n"
                            "echo 'put 1 40 500'\n");
  EXPECT_TRUE(has(r, textf(txt::fileChangedOnDisk, XStr("hero.sav"), 64L, 72L))) << r.out;
  EXPECT_EQ(test::listRecords(path("offsets.bnm")), (Offsets{40}));
  EXPECT_EQ(readFile(path("hero.sav")), saveWithAmount(500, 72));  // the list's width: 4 bytes
  EXPECT_EQ(readFile(path("old.sav")), saveWithAmount(123456));  // the replaced file is left alone
}

TEST_F(BatchSavesTest, AFourByteAmountOverwrittenByASmallerNumberKeepsItsWidth) {
  writeFile(path("hero.sav"), saveWithAmount(123456));
  BatchResult r = run("-y hero.sav", "search 1 123456\nput 1 40 500\nput 1 41 7\n");
  std::string after = saveWithAmount(500);
  after[41] = 7;  // not in the list: one byte, the value's own size
  EXPECT_EQ(readFile(path("hero.sav")), after);
  EXPECT_TRUE(has(r, textf(txt::valueBytesShown, XStr("4 bytes"), XStr("f4 01 00 00")))) << r.out;
  EXPECT_TRUE(has(r, textf(txt::valueBytesShown, XStr("1 byte"), XStr("07")))) << r.out;
}

TEST_F(BatchSavesTest, TwoSlotsOnOneFileBothShowAPut) {
  writeFile(path("hero.sav"), saveWithAmount(1000));
  BatchResult r = run("-y hero.sav hero.sav", "put 1 40 2000\nsearch 2 2000\n");
  EXPECT_EQ(test::listRecords(path("offsets.bnm")), (Offsets{40}));
  EXPECT_EQ(r.out.find("changed on disk"), std::string::npos) << r.out;
}

TEST_F(BatchSavesTest, APutPastTheEndWritesNothingAndSaysWhereTheFileEnds) {
  writeFile(path("hero.sav"), saveWithAmount(1000));
  BatchResult r = run("-y hero.sav", "put 1 0x5f8a 7\nput 1 2147483647 5\nput 1 62 1000 dataSize=4\n");
  EXPECT_TRUE(has(r, textf(txt::putPastEnd, 1L, 0x5f8aL, 64L, 63L))) << r.out;
  EXPECT_TRUE(has(r, textf(txt::putPastEnd, 1L, 2147483647L, 64L, 63L))) << r.out;
  EXPECT_TRUE(has(r, textf(txt::putPastEnd, 4L, 62L, 64L, 63L))) << r.out;
  EXPECT_EQ(readFile(path("hero.sav")), saveWithAmount(1000));
}

TEST_F(BatchSavesTest, ANoInBatchSaysNothingWasWrittenAndPointsAtY) {
  writeFile(path("hero.sav"), saveWithAmount(123456));
  BatchResult r = run("hero.sav", "put 1 40 500 dataSize=4\n");
  EXPECT_TRUE(has(r, textf(txt::putQuestion, XStr("hero.sav"), 40L, 40L, XStr("40 e2 01 00"), XStr("f4 01 00 00"))))
      << r.out;
  EXPECT_TRUE(has(r, text(txt::batchAnswersNo) + "\n" + text(txt::answeredNo))) << r.out;
  EXPECT_EQ(readFile(path("hero.sav")), saveWithAmount(123456));
  EXPECT_FALSE(std::filesystem::exists(path("backups")));
}

TEST_F(BatchSavesTest, AValueThatDoesNotFitIsReportedOrRefused) {
  std::string save = saveWithAmount(70000);
  writeFile(path("hero.sav"), save);
  BatchResult r = run("-y hero.sav",
                      "search 1 70000 dataSize=2\n"
                      "search 1 4294967296\n"
                      "put 1 0 99999999999999999999999\n"
                      "print 99999999999999999999999\n");
  EXPECT_TRUE(has(r, textf(txt::valueDoesNotFit, XStr("70000"), 2L, XStr("70 11")))) << r.out;
  EXPECT_EQ(test::listRecords(path("offsets.bnm")), (Offsets{40}));  // 70 11 at 40: the bytes said
  EXPECT_TRUE(has(r, textf(txt::valueBeyond32Bits, XStr("4294967296")))) << r.out;
  EXPECT_TRUE(has(r, textf(txt::valueBeyond32Bits, XStr("99999999999999999999999")))) << r.out;
  EXPECT_EQ(r.out.find("long: -1"), std::string::npos) << r.out;
  EXPECT_EQ(readFile(path("hero.sav")), save);
}

TEST_F(BatchSavesTest, PutsUndoneOneByOneGiveTheOriginalBack) {
  writeFile(path("hero.sav"), saveWithAmount(123456));
  writeFile(path("original.sav"), saveWithAmount(123456));
  BatchResult r = run("-y hero.sav", "put 1 40 500 dataSize=4\nput 1 10 \"AB\"\nundo\nundo 1\nundo 1\n");
  EXPECT_TRUE(sh("cmp hero.sav original.sav")) << r.out;
  EXPECT_TRUE(has(r, textf(txt::undone, 2L, 10L, 10L, XStr("hero.sav"), XStr("11 11")))) << r.out;
  EXPECT_TRUE(has(r, textf(txt::nothingToUndo, XStr("hero.sav")))) << r.out;
  // The copy holds the save as it was before the first put; nothing is
  // written beside the save.
  EXPECT_NE(r.out.find("Backup of \"hero.sav\" written to \"" + dir.path + "/backups/"), std::string::npos) << r.out;
  EXPECT_FALSE(std::filesystem::exists(path("hero.sav.bak")));
}

// The natural course over days: a put in one run, the game saves anew, a put
// in the next run; restore 1 1 gives the very first original back, and a
// NAME.bak the game keeps is never touched.
TEST_F(BatchSavesTest, TwoRunsThenRestoreOfTheFirstCopyGivesTheOriginalBack) {
  writeFile(path("hero.sav"), saveWithAmount(123456));
  writeFile(path("original.sav"), saveWithAmount(123456));
  writeFile(path("hero.sav.bak"), "the game's own backup");
  BatchResult first = run("-y hero.sav", "put 1 40 500 dataSize=4\n");
  writeFile(path("resaved"), saveWithAmount(777, 80));
  ASSERT_TRUE(sh("chmod 600 resaved && mv resaved hero.sav"));
  BatchResult second = run("-y hero.sav", "put 1 40 600 dataSize=4\nundo\nput 1 40 601 dataSize=4\nbackups\n");
  EXPECT_TRUE(has(second, textf(txt::undone, 4L, 40L, 40L, XStr("hero.sav"), XStr("09 03 00 00")))) << second.out;
  BatchResult third = run("-y hero.sav", "undo 1\nundo 1\nrestore 1 1\nbackups 1\n");
  EXPECT_TRUE(sh("cmp hero.sav original.sav")) << third.out;
  EXPECT_EQ(readFile(path("hero.sav.bak")), "the game's own backup");
  // Two versions before the restore, then what the restore replaced.
  EXPECT_NE(second.out.find("  2  "), std::string::npos) << second.out;
  EXPECT_NE(third.out.find("  3  "), std::string::npos) << third.out;
  EXPECT_NE(third.out.find(text(txt::backupFirstMark)), std::string::npos) << third.out;
  // The undo in the third run worked across runs: 601 back to 777.
  EXPECT_TRUE(has(third, textf(txt::undone, 4L, 40L, 40L, XStr("hero.sav"), XStr("09 03 00 00")))) << third.out;
  EXPECT_TRUE(has(third, textf(txt::nothingToUndo, XStr("hero.sav")))) << third.out;
  struct stat st;
  ASSERT_EQ(stat(path("backups").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_TRUE(sh("ls backups/*/copy-1 > copies.txt"));
  const std::string copy = readFile(path("copies.txt")).substr(0, readFile(path("copies.txt")).find('\n'));
  ASSERT_EQ(stat(path(copy).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(stat(path(copy.substr(0, copy.rfind('/'))).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(stat(path("hero.sav").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(BatchSavesTest, AFailedBackupStopsThePutAndBackupNoWritesWithoutOne) {
  writeFile(path("hero.sav"), saveWithAmount(123456));
  writeFile(path("backups"), "a file where the folder belongs");
  BatchResult r = run("-y hero.sav", "put 1 40 500\n");
  EXPECT_NE(r.out.find("Nothing written: the backup \"" + dir.path + "/backups/\""), std::string::npos) << r.out;
  EXPECT_EQ(readFile(path("hero.sav")), saveWithAmount(123456));

  writeFile(path("brenmarw.ini"), "Backup = no\n");
  r = run("-y hero.sav", "put 1 40 500 dataSize=4\n");
  EXPECT_EQ(readFile(path("hero.sav")), saveWithAmount(500));
}

TEST_F(BatchSavesTest, AGzipSaveIsSearchedNarrowedAndPutDecompressed) {
  std::string plain = std::string(200, 'x') + saveWithAmount(1234) + std::string(300, 'y');
  writeFile(path("plain1"), plain);
  ASSERT_TRUE(sh("gzip -c plain1 > SAVE"));
  plain.replace(240, 4, std::string("\x2c\x01\x00\x00", 4));  // 300 gold later
  writeFile(path("plain2"), plain);
  BatchResult r = runScript("-y SAVE",
                            "echo 'search 1 1234'\n"
                            "wait_for 'Looking for '\n"
                            "gzip -c plain2 > new && chmod 640 new && mv new SAVE\n"
                            "echo 'search 1 300 and'\n"
                            "echo 'put 1 240 9999'\n");
  ASSERT_TRUE(sh("cat backups/*/copy-1 > packed"));
  const long packed = static_cast<long>(readFile(path("packed")).size());
  EXPECT_TRUE(has(r, textf(txt::gzipOpened, XStr("SAVE"), packed, static_cast<long>(plain.size())))) << r.out;
  EXPECT_EQ(test::listRecords(path("offsets.bnm")), (Offsets{240}));
  plain.replace(240, 4, std::string("\x0f\x27\x00\x00", 4));
  writeFile(path("expected"), plain);
  EXPECT_TRUE(sh("gzip -t SAVE"));
  EXPECT_TRUE(sh("zcat SAVE | cmp - expected")) << r.out;
  EXPECT_TRUE(sh("zcat packed | cmp - plain2"));
  struct stat st;
  ASSERT_EQ(stat(path("SAVE").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST_F(BatchSavesTest, ADamagedGzipOpensAsRawBytesWithAMessage) {
  writeFile(path("plain"), std::string(5000, 'q'));
  ASSERT_TRUE(sh("gzip -c plain | head -c 30 > SAVE"));
  BatchResult r = run("SAVE", "search 1 0x1f\n");
  EXPECT_NE(r.out.find("\"SAVE\" starts like a gzip file but cannot be decompressed"), std::string::npos) << r.out;
  EXPECT_EQ(test::listRecords(path("offsets.bnm")), (Offsets{0}));
}

// A save as gzip writes it with its name and time, at the fastest level,
// followed by zero padding: it opens decompressed, and the put gives back
// the same header, the same padding, and a stream gzip reads.
TEST_F(BatchSavesTest, AGzipSaveIsWrittenBackAsItCame) {
  std::string plain = std::string(3000, 'x') + saveWithAmount(1234);
  writeFile(path("hero"), plain);
  ASSERT_TRUE(sh("gzip -1 -N -c hero > SAVE && head -c 100 /dev/zero >> SAVE && chmod 604 SAVE"));
  const std::string before = readFile(path("SAVE"));
  const size_t header = 10 + std::string("hero").size() + 1;  // the name is stored
  ASSERT_EQ(static_cast<unsigned char>(before[3]) & 8, 8);
  BatchResult r = run("-y SAVE", "put 1 3040 9999\n");
  EXPECT_TRUE(has(r, textf(txt::gzipTrailer, XStr("SAVE"), 100L))) << r.out;
  const std::string after = readFile(path("SAVE"));
  EXPECT_EQ(after.substr(0, header), before.substr(0, header));  // name, time, flags, OS
  EXPECT_EQ(after.substr(after.size() - 100), std::string(100, '\0'));
  plain.replace(3040, 4, std::string("\x0f\x27\x00\x00", 4));
  writeFile(path("expected"), plain);
  ASSERT_TRUE(sh("head -c " + std::to_string(after.size() - 100) + " SAVE > stream"));
  EXPECT_TRUE(sh("gzip -t stream && zcat stream | cmp - expected")) << r.out;
  struct stat st;
  ASSERT_EQ(stat(path("SAVE").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0604u);
}

TEST_F(BatchSavesTest, ASaveThatOnlyLooksLikeGzipTakesPutsOnlyWithRaw) {
  writeFile(path("SAVE"), std::string("\x1f\x8b", 2) + std::string(30, 'q'));
  BatchResult r = run("-y SAVE", "put 1 5 0x41\nput 1 6 0x42 raw\n");
  EXPECT_TRUE(has(r, textf(txt::rawNeedsWord, XStr("SAVE")))) << r.out;
  EXPECT_EQ(readFile(path("SAVE")), std::string("\x1f\x8b", 2) + "qqqqB" + std::string(25, 'q'));
}

TEST_F(BatchSavesTest, AGzipSaveWithMoreThanOneHardLinkIsRefusedWithTheReason) {
  writeFile(path("plain"), saveWithAmount(5));
  ASSERT_TRUE(sh("gzip -c plain > SAVE && ln SAVE other"));
  const std::string before = readFile(path("SAVE"));
  BatchResult r = run("-y SAVE", "put 1 40 6\n");
  EXPECT_NE(r.out.find("cannot be rewritten as a whole: it has 2 hard links"), std::string::npos) << r.out;
  EXPECT_EQ(readFile(path("SAVE")), before);
}

// Root puts into a player's compressed save: the rewritten file goes back
// to the player's owner and group, so the game can still read it.
TEST_F(BatchSavesTest, ARewrittenGzipSaveKeepsItsOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to own a file as another user";
  writeFile(path("plain"), saveWithAmount(5));
  ASSERT_TRUE(sh("gzip -c plain > SAVE && chown 65534:65534 SAVE && chmod 640 SAVE"));
  BatchResult r = run("-y SAVE", "put 1 40 6\n");
  EXPECT_EQ(r.status, 0) << r.out;
  struct stat st;
  ASSERT_EQ(stat(path("SAVE").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  std::string expected = saveWithAmount(5);
  expected[40] = 6;
  EXPECT_EQ(test::gunzipped(path("SAVE")), expected) << r.out;
}

// MemoryLimit bounds the decompressed copies of all slots together: the
// second save would pass it and opens raw; the log tells what each holds.
TEST_F(BatchSavesTest, CompressedSavesStopInflatingBeforeTheMemoryLimit) {
  writeFile(path("brenmarw.ini"), "MemoryLimit = 1M\n");
  writeFile(path("plain"), std::string(600000, '\0'));
  ASSERT_TRUE(sh("gzip -c plain > ONE && cp ONE TWO"));
  BatchResult r = run("ONE TWO", "");
  EXPECT_TRUE(has(r, textf(txt::inflatedMemory, XStr("ONE"), 600000L, 1048576L - 600000L))) << r.out;
  EXPECT_NE(r.out.find("\"TWO\" starts like a gzip file but cannot be decompressed (larger than 448576 bytes"),
            std::string::npos)
      << r.out;
}

TEST_F(BatchSavesTest, AnArgumentIsOneFileNameAndOpenTakesQuotedNames) {
  writeFile(path("my save.dat"), "ab");
  writeFile(path("say \"hi\""), "abc");
  writeFile(path("SAVEGAME"), "abcd");
  BatchResult r = run("'my save.dat' 'say \"hi\"' SAVEGAME",
                      "open \"my save.dat\" 5\nsearch 5 0x61\nsearch 2 0x61\nsearch 3 0x61\n");
  EXPECT_TRUE(has(r, text(txt::composedPrefix) + "open \"my save.dat\"")) << r.out;
  EXPECT_TRUE(has(r, text(txt::composedPrefix) + "open \"say \\\"hi\\\"\"")) << r.out;
  EXPECT_TRUE(has(r, text(txt::composedPrefix) + "open SAVEGAME")) << r.out;
  EXPECT_TRUE(has(r, slotLine(5, "my save.dat", 2))) << r.out;
  EXPECT_TRUE(has(r, slotLine(2, "say \"hi\"", 3))) << r.out;
  EXPECT_TRUE(has(r, slotLine(3, "SAVEGAME", 4))) << r.out;
  EXPECT_FALSE(std::filesystem::exists(path("my")));
  EXPECT_FALSE(std::filesystem::exists(path("\"my save.dat\"")));
}

TEST_F(BatchSavesTest, BytesATerminalWouldMisreadAreWrittenAsEscapes) {
  writeFile(path("caf\xe9\x1b[2J"), "x");
  BatchResult r = run("$(printf 'caf\\351\\033[2J')", "print 0x9b\nprint 7\n");
  EXPECT_TRUE(has(r, text(txt::composedPrefix) + "open caf\\xe9\\x1b[2J")) << r.out;
  EXPECT_TRUE(has(r, "long: 155 == 0x0000009b  char: 155 == '.'")) << r.out;
  EXPECT_TRUE(has(r, "long: 7 == 0x00000007  char: 7 == '.'")) << r.out;
  for (unsigned char c : r.out) EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7f)) << static_cast<int>(c);
}

}  // namespace
}  // namespace brenmarrow
