// The slot choice of a newly opened file, the opening of saves (too large,
// compressed, damaged) and the slots' following of their files on disk.
#include "core/file_slots.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/fake_frontend.h"
#include "core/gzip_save.h"
#include "core/save_replacement.h"
#include "core/support/texts.h"
#include "support/logged_text.h"
#include "support/file_bytes.h"
#include "support/gzip_files.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

using test::textf;

// Reads fileLen bytes from offset 0 of the open descriptor with pread, so checks see what the
// descriptor holds rather than what HexFile::read serves from its chunk.
std::string bytesOf(HexFile& f) {
  std::string out(f.fileLen, '\0');
  pread(f.descriptor(), out.data(), out.size(), 0);
  return out;
}

// A request of 0 asks for the first free slot, while a nonzero request is granted only if that
// slot is free. Both a taken request and a full table return 0, but only a full table with no
// request raises a message box; a taken request, even with every slot full, logs slotInUse
// instead. Taking slots 1 to 9 fills every slot chooseSlot offers.
TEST(ChooseSlotTest, FirstFreeRequestedOrNone) {
  ASSERT_TRUE(test::loadEnglish());
  const struct {
    std::vector<int> occupied;
    int requested;
    int chosen;
    bool message, logged;
  } cases[] = {
      {{}, 0, 1, false, false},
      {{1, 2}, 0, 3, false, false},
      {{1}, 5, 5, false, false},
      {{1, 3}, 3, 0, false, true},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 0, true, false},
      {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 4, 0, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << ::testing::PrintToString(c.occupied) << " requested " << c.requested);
    // Indexed by slot number, so entry 0 is never set by these cases.
    bool occupied[slotTableSize] = {};
    for (int slot : c.occupied) occupied[slot] = true;
    test::FakeFrontend frontend;
    EXPECT_EQ(chooseSlot(c.requested, occupied, frontend), c.chosen);
    EXPECT_EQ(frontend.messages.size(), c.message ? 1u : 0u);
    // FakeFrontend records a message box as its title and text joined by "|".
    if (c.message) { EXPECT_EQ(frontend.messages[0], std::string(lngText(txt::noteTitle)) + "|" + lngText(txt::allSlotsInUse)); }
    EXPECT_EQ(frontend.lines, c.logged ? std::vector<std::string>{lngText(txt::slotInUse)} : std::vector<std::string>{});
  }
}

// Each test gets a fresh temp folder and frontend; open() drops the slot out-parameter and keeps
// only the most recently returned file alive in kept.
class FileSlotsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test::loadEnglish()); }
  HexFile* open(const std::string& path, int requested = 0) {
    int slot = 0;
    kept = frontend.slots().open(path.c_str(), requested, slot);
    return kept.get();
  }
  test::TempDir dir;
  test::FakeFrontend frontend;
  std::shared_ptr<HexFile> kept;
};

// Reopening the same path with a request of 3 gives it a second slot. After release(1), slot 1 is
// empty, and a request of 10 names no slot at all, so open returns null and logs noSuchSlot with
// 10.
TEST_F(FileSlotsTest, OpensIntoSlotsAndReleasesThem) {
  test::writeFile(dir.file("a"), "abc");
  HexFile* a = open(dir.file("a"));
  EXPECT_EQ(frontend.fileOf(1), a);
  EXPECT_EQ(frontend.slots().slotOf(a), 1);
  open(dir.file("a"), 3);
  EXPECT_NE(frontend.fileOf(3), nullptr);
  frontend.slots().release(1);
  EXPECT_EQ(frontend.fileOf(1), nullptr);
  EXPECT_EQ(open(dir.file("a"), 10), nullptr);
  EXPECT_EQ(frontend.lines.back(), textf(txt::noSuchSlot, 10L));
}

TEST_F(FileSlotsTest, AFailedOpenSaysWhyAndTakesNoSlot) {
  std::string huge = dir.file("huge");
  { std::ofstream touch(huge); }
  // Sized past 32-bit offsets, this file fails as tooLargeToOpen rather than as notOpened with a
  // reason.
  ASSERT_EQ(truncate(huge.c_str(), 3000000000LL), 0);
  ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
  const struct {
    std::string path;
    std::string logged;
  } cases[] = {
      {dir.file("missing.sav"), textf(txt::notOpened, XStr(dir.file("missing.sav").c_str()), lngStr(txt::reasonMissing))},
      {dir.path, textf(txt::notOpened, XStr(dir.path.c_str()), lngStr(txt::reasonFolder))},
      {dir.file("pipe"), textf(txt::notOpened, XStr(dir.file("pipe").c_str()), lngStr(txt::reasonNotRegular))},
      {"/dev/null", textf(txt::notOpened, XStr("/dev/null"), lngStr(txt::reasonNotRegular))},
      {huge, textf(txt::tooLargeToOpen, XStr(huge.c_str()))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    frontend.lines.clear();
    // Starting at -1 shows that a failed open writes 0 into slot.
    int slot = -1;
    EXPECT_EQ(frontend.slots().open(c.path.c_str(), 0, slot), nullptr);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(frontend.lines, std::vector<std::string>{c.logged});
    for (int n = firstSlot; n <= lastSlot; ++n) EXPECT_EQ(frontend.fileOf(n), nullptr);
  }
  // Trying to open a missing path does not create it.
  EXPECT_FALSE(std::filesystem::exists(dir.file("missing.sav")));
  // With every slot taken, a failed open says why, not that no slot is left.
  test::writeFile(dir.file("a"), "abc");
  // With no request, each open of the same file takes the next free slot until none is left.
  for (int n = firstSlot; n <= lastSlot; ++n) open(dir.file("a"));
  frontend.lines.clear();
  EXPECT_EQ(open(dir.file("missing.sav")), nullptr);
  // No allSlotsInUse message box appears, and the single logged line is the reason the file itself
  // failed.
  EXPECT_TRUE(frontend.messages.empty());
  EXPECT_EQ(frontend.lines.size(), 1u);
}

TEST_F(FileSlotsTest, AGzipSaveOpensDecompressedWhateverItsName) {
  std::string plain = "gold 1234 and more gold 1234";
  std::string path = dir.file("SAVEGAME");
  test::writeGzip(path, plain);
  // Size of the compressed file on disk, read before opening, which the gzipOpened line reports
  // next to the unpacked size.
  const long packed = static_cast<long>(std::filesystem::file_size(path));
  HexFile* f = open(path);
  // The name has no .gz ending, so the gzip form is recognised from the content.
  ASSERT_TRUE(f->decompressed());
  EXPECT_EQ(bytesOf(*f), plain);
  // The gzip line is the second-to-last one logged, so one more line follows it.
  EXPECT_EQ(frontend.lines[frontend.lines.size() - 2], textf(txt::gzipOpened, XStr(path.c_str()), packed, static_cast<long>(plain.size())));
}

TEST_F(FileSlotsTest, ADamagedGzipOpensAsRawBytes) {
  std::string path = dir.file("broken.gz");
  test::writeGzip(path, std::string(1000, 'x'));
  std::string bytes = test::readFile(path);
  bytes.resize(bytes.size() / 2);  // cut short, as by a full disk
  test::writeFile(path, bytes);
  HexFile* f = open(path);
  // Cut in half, the stream cannot be inflated, so the slot holds the cut bytes exactly as they
  // are on disk.
  EXPECT_FALSE(f->decompressed());
  EXPECT_EQ(bytesOf(*f), bytes);
  ASSERT_FALSE(frontend.lines.empty());
  // rfind at position 0 is a prefix test: the last line must begin with the quoted path and that
  // phrase.
  EXPECT_EQ(frontend.lines.back().rfind("\"" + path + "\" starts like a gzip file", 0), 0u) << frontend.lines.back();
}

// Edits the decompressed bytes, recompresses them with deflateInto into a SaveReplacement using
// the stored form kept since opening, and commits over the original path.
TEST_F(FileSlotsTest, WrittenBackCompressedTheWholeFileIsReplaced) {
  std::string path = dir.file("save");
  test::writeGzip(path, "abcdef");
  std::filesystem::permissions(path, std::filesystem::perms(0640));
  HexFile* f = open(path);
  ASSERT_TRUE(f->write("XY", 2, 2));
  XStr why;
  struct stat old;
  // The stat taken before replacement goes to commit, and the 0640 check at the end shows the mode
  // carried over to the new file.
  ASSERT_EQ(stat(path.c_str(), &old), 0);
  SaveReplacement replacement(path.c_str());
  ASSERT_EQ(deflateInto(f->descriptor(), f->fileLen, replacement.descriptor(), *f->storedForm(), nullptr, why), CopyOutcome::Copied)
      << why.c_str();
  ASSERT_TRUE(replacement.commit(old)) << replacement.error().c_str();
  EXPECT_EQ(test::gunzipped(path), "abXYef");
  EXPECT_EQ(std::filesystem::status(path).permissions(), std::filesystem::perms(0640));
}

// follow returns true while the path holds a readable file and false once it is gone. A change is
// logged with its old and new length and the slot is redrawn, while a vanished file is logged only
// on the first follow that finds it gone.
TEST_F(FileSlotsTest, ASlotFollowsItsFileOnDisk) {
  std::string path = dir.file("save");
  test::writeFile(path, "12345678");
  HexFile* f = open(path);
  uint8_t byte = 0;
  // Reading first loads the old bytes, so the 'a' read later shows that follow made the slot read
  // the new file.
  f->read(&byte, 0, 1);
  EXPECT_TRUE(frontend.slots().follow(*f));
  EXPECT_TRUE(frontend.redrawn.empty());  // nothing changed: nothing happens

  // Writing beside the file and renaming puts a different file at the path instead of changing the
  // old one in place.
  test::writeFile(path + ".new", "abcdefghij");
  std::filesystem::rename(path + ".new", path);
  EXPECT_TRUE(frontend.slots().follow(*f));
  EXPECT_EQ(frontend.lines.back(), textf(txt::fileChangedOnDisk, XStr(path.c_str()), 8L, 10L));
  EXPECT_EQ(frontend.redrawn, std::vector<int>{1});
  f->read(&byte, 0, 1);
  EXPECT_EQ(byte, 'a');

  std::filesystem::remove(path);
  EXPECT_FALSE(frontend.slots().follow(*f));
  EXPECT_FALSE(frontend.slots().follow(*f));
  EXPECT_EQ(frontend.lines.back(), textf(txt::fileVanished, XStr(path.c_str())));
  EXPECT_EQ(frontend.lines.size(), 2u);  // a vanished file is reported once
  EXPECT_FALSE(std::filesystem::exists(path));

  // A file that reappears at the path is taken up again with its new length.
  test::writeFile(path, "back");
  EXPECT_TRUE(frontend.slots().follow(*f));
  EXPECT_EQ(f->fileLen, 4);
}

// A folder at the path fails both follows with a single logged line. The old bytes stay in the
// slot and the opened stamp is cleared; once a regular file stands there again, follow reloads it.
TEST_F(FileSlotsTest, AFileThatCannotBeReadAgainKeepsItsBytesAndTakesNoWrite) {
  std::string path = dir.file("save");
  test::writeFile(path, "12345678");
  HexFile* f = open(path);
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);  // what stands there now is no file
  EXPECT_FALSE(frontend.slots().follow(*f));
  EXPECT_FALSE(frontend.slots().follow(*f));
  EXPECT_EQ(frontend.lines, std::vector<std::string>{textf(txt::cannotReadAgain, XStr(path.c_str()),
                                                           lngStr(txt::reasonFolder))});
  EXPECT_EQ(bytesOf(*f), "12345678");
  EXPECT_FALSE(f->openedStamp().present);  // the write path refuses such a file
  EXPECT_EQ(frontend.fileOf(1), f);

  std::filesystem::remove(path);
  test::writeFile(path, "abc");
  EXPECT_TRUE(frontend.slots().follow(*f));
  EXPECT_EQ(bytesOf(*f), "abc");
}

}  // namespace
}  // namespace brenmarrow
