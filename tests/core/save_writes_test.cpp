// The write path of puts, undo and restore: backups in the state folder,
// a save the game replaces or rewrites during a put, a stop during a copy
// or a recompression, and nothing left beside the save.
#include "core/save_writes.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/interpreter_fixture.h"
#include "core/support/texts.h"
#include "support/gzip_files.h"
#include "support/logged_text.h"

namespace brenmarrow {
namespace {

using test::textf;
using Lines = std::vector<std::string>;

using test::contains;

// Lists every entry name in the folder. Comparing the set with {"hero.sav"} proves that no backup,
// temporary or renamed file was left beside the save.
std::set<std::string> namesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// Only the permission bits are kept, because 07777 masks off the file type. If stat fails, st
// stays zeroed and the mode reads as 0.
mode_t modeOf(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// Each test has backups on and an eight-byte save of '.' in its own game folder, opened into slot
// 1. Backups and the journal go under dir.
class SaveWritesTest : public test::InterpreterFixture {
 protected:
  std::string games;  // the game's folder: nothing but the save may appear in it
  std::string save;
  void SetUp() override {
    InterpreterFixture::SetUp();
    settings.backup = true;
    games = dir.file("game");
    std::filesystem::create_directory(games);
    save = games + "/hero.sav";
    test::writeFile(save, std::string(8, '.'));
    frontend.openInto(1, save);
  }
  // The stage hook is set through a static call, so it is cleared here too. A test that fails
  // before its own reset cannot then leave a hook for the next test.
  void TearDown() override { SaveWrites::setStageHook(nullptr); }
  // The game saves anew: a new file renamed over the old one.
  void replaceSave(const std::string& bytes) {
    test::writeFile(save + ".new", bytes);
    std::filesystem::rename(save + ".new", save);
  }
  // Backup copies recorded in the state folder for the save's full path, oldest first: [0] is the
  // first original.
  std::vector<BackupCopy> copies() { return SaveBackups((dir.path + "/").c_str()).copies(fullPathOf(save.c_str())); }
  // A new run: the journal and the slots are read from disk again.
  void newRun() {
    // Points the writes at the same state folder again and reopens slot 1, so nothing from the
    // earlier run is kept in memory.
    frontend.fileSlots.writes().useStateFolder((dir.path + "/").c_str());
    frontend.openInto(1, save);
  }
};

TEST_F(SaveWritesTest, EachVersionOfASaveIsCopiedOnceIntoPrivateFiles) {
  Lines lines = run("put 1 0 1");
  ASSERT_EQ(copies().size(), 1u);
  const std::string copy = copies()[0].file.c_str();
  EXPECT_TRUE(contains(lines, textf(txt::backupWritten, XStr(save.c_str()), XStr(copy.c_str()))));
  EXPECT_EQ(test::readFile(copy), std::string(8, '.'));
  EXPECT_TRUE(copies()[0].first);
  // The copy is readable only by its owner (0600), and both the backups folder and the copy's own
  // folder are 0700.
  EXPECT_EQ(modeOf(copy), 0600u);
  EXPECT_EQ(modeOf(dir.file("backups")), 0700u);
  EXPECT_EQ(modeOf(copy.substr(0, copy.rfind('/'))), 0700u);
  run("put 1 1 2");  // the same version: its copy exists
  EXPECT_EQ(copies().size(), 1u);
  replaceSave("game-new");
  // After the rename the save is a new version, so a second copy is made, and it is not marked as
  // the first.
  run("put 1 0 0x47");
  ASSERT_EQ(copies().size(), 2u);
  EXPECT_EQ(test::readFile(copies()[1].file.c_str()), "game-new");
  EXPECT_FALSE(copies()[1].first);
  EXPECT_EQ(namesIn(games), std::set<std::string>{"hero.sav"});
}

TEST_F(SaveWritesTest, ASparseSaveGivesASparseCopy) {
  // The save is 64 MiB of hole. The copy must keep that size while using under 1 MiB of disk;
  // st_blocks counts 512-byte units.
  const int64_t length = 64 << 20;
  ASSERT_EQ(truncate(save.c_str(), length), 0);
  frontend.openInto(1, save);
  run("put 1 0 1");
  ASSERT_EQ(copies().size(), 1u);
  struct stat st {};
  ASSERT_EQ(stat(copies()[0].file.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, length);
  EXPECT_LT(st.st_blocks * 512, 1 << 20);
}

// Four versions of 6000 bytes against a limit of 10000. Only 'a' and 'd' remain, together 12000
// bytes, above the limit: the first original is never removed and the newest copy stays.
TEST_F(SaveWritesTest, TheSpaceLimitRemovesTheOldestCopiesButNeverTheFirstOriginal) {
  settings.backupSpace = 10000;
  for (char c : std::string("abcd")) {
    replaceSave(std::string(6000, c));
    run(std::string("put 1 0 1"));
  }
  const std::vector<BackupCopy> kept = copies();
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(test::readFile(kept[0].file.c_str()), std::string(6000, 'a'));  // the first original stays
  EXPECT_EQ(test::readFile(kept[1].file.c_str()), std::string(6000, 'd'));
}

// Each undo in a fresh run reverts the last put left. The first undo takes back 0x42 at offset 1,
// leaving "A.......", and the second takes back 0x41.
TEST_F(SaveWritesTest, UndoWorksInALaterRunWhileTheFileIsUnchanged) {
  run("put 1 0 0x41");
  run("put 1 1 0x42");
  newRun();
  run("undo 1");
  EXPECT_EQ(test::readFile(save), "A.......");
  newRun();
  run("undo 1");
  EXPECT_EQ(test::readFile(save), std::string(8, '.'));
  run("put 1 0 0x43");
  // The content changes without a rename, yet the later undo still sees the change and refuses.
  test::writeFile(save, "CHANGED!");  // the game saved in place meanwhile
  newRun();
  EXPECT_EQ(run("undo 1").back(), textf(txt::undoRefusedChanged, XStr(save.c_str())));
  EXPECT_EQ(test::readFile(save), "CHANGED!");
}

// Copy 1 is the dots and copy 2 is "second!!", after which the file reads "Becond!!". Restoring
// copy 1 first saves "Becond!!" as copy 3, then writes the dots back and keeps mode 0640.
TEST_F(SaveWritesTest, RestoreWritesACopyBackAfterCopyingTheCurrentContent) {
  run("put 1 0 0x41");
  replaceSave("second!!");
  std::filesystem::permissions(save, std::filesystem::perms(0640));
  run("put 1 0 0x42");
  Lines lines = run("restore 1 1");
  EXPECT_EQ(test::readFile(save), std::string(8, '.'));
  EXPECT_EQ(modeOf(save), 0640u);
  EXPECT_EQ(copies().size(), 3u);
  EXPECT_EQ(test::readFile(copies()[2].file.c_str()), "Becond!!");
  uint8_t byte = 0;
  frontend.fileOf(1)->read(&byte, 0, 1);
  EXPECT_EQ(byte, '.');  // the slot shows the restored bytes
  // Copies are numbered from 1, so 9 is out of range of the three that exist.
  EXPECT_EQ(run("restore 1 9").back(), textf(txt::restoreNoSuchCopy, XStr(save.c_str()), 9L, 3L));
  EXPECT_EQ(run("restore 1 x").back(), textf(txt::restoreNeedsNumber, XStr("x")));
  lines = run("backups 1");
  ASSERT_EQ(lines.size(), 5u);  // the slot line, the heading, three copies
  EXPECT_NE(lines[2].find(lngText(txt::backupFirstMark)), std::string::npos) << lines[2];
  EXPECT_NE(lines[4].find(lngText(txt::backupThisRunMark)), std::string::npos) << lines[4];
  EXPECT_EQ(namesIn(games), std::set<std::string>{"hero.sav"});
}

// The game saves at a chosen moment of the put: after the backup, right
// before the bytes go out.
TEST_F(SaveWritesTest, ASaveReplacedOrRewrittenDuringThePutGetsNothingOfIt) {
  // stage is the point of the put where the hook acts. inPlace picks overwriting over renaming,
  // and text is the expected refusal message.
  const struct {
    const char* stage;
    bool inPlace;
    int text;
  } cases[] = {
      {"backed up", false, txt::replacedDuringPut},
      {"before write", false, txt::replacedDuringPut},
      {"before write", true, txt::rewrittenDuringPut},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stage) + (c.inPlace ? " in place" : " replaced"));
    test::writeFile(save, std::string(8, '.'));
    frontend.openInto(1, save);
    // The hook captures c by reference. It only acts at the case's stage and ignores every other
    // stage the put passes.
    SaveWrites::setStageHook([&](const char* stage) {
      if (std::string(stage) != c.stage) return;
      if (c.inPlace) test::writeFile(save, "the game's new data");
      else replaceSave("the game's new data");
    });
    Lines lines = run("put 1 0 0x41");
    SaveWrites::setStageHook(nullptr);
    EXPECT_EQ(lines.back(), textf(c.text, XStr(save.c_str())));
    // The put must not report a write, and the file keeps the game's bytes in full.
    EXPECT_FALSE(contains(lines, textf(txt::putWritten, 1L, 0L, 0L, XStr(save.c_str()))));
    EXPECT_EQ(test::readFile(save), "the game's new data");
  }
}

// The game replaces the gzip save just before the recompressed file would be renamed over it. The
// put gives way, keeps the game's file and leaves no temporary file in the folder.
TEST_F(SaveWritesTest, AGzipSaveReplacedWhileItWasRecompressedKeepsTheGamesFile) {
  const std::string gz = games + "/SAVE";
  test::writeGzip(gz, "abcdefgh");
  frontend.openInto(2, gz);
  SaveWrites::setStageHook([&](const char* stage) {
    if (std::string(stage) != "before rename") return;
    test::writeGzip(gz + ".new", "the game");
    std::filesystem::rename(gz + ".new", gz);
  });
  Lines lines = run("put 2 1 0x5a");
  EXPECT_EQ(lines.back(), textf(txt::replacedDuringPut, XStr(gz.c_str())));
  EXPECT_EQ(test::gunzipped(gz), "the game");
  EXPECT_EQ(namesIn(games), (std::set<std::string>{"SAVE", "hero.sav"}));
}

TEST_F(SaveWritesTest, AStopDuringTheBackupOrTheRecompressionWritesNothing) {
  const std::string gz = games + "/SAVE";
  // 300000 bytes of 'z' make a recompression long enough to report progress.
  test::writeGzip(gz, std::string(300000, 'z'));
  const std::string packed = test::readFile(gz);
  frontend.openInto(2, gz);
  for (int stopAfter : {0, 1}) {  // during the backup copy; during the recompression
    SCOPED_TRACE(stopAfter);
    if (stopAfter == 1) run("put 2 0 0x41 dataSize=1");  // leaves a backup, so only the recompression reports
    const std::string before = test::readFile(gz);
    frontend.progressReports = 0;
    frontend.stopAfter = stopAfter;
    Lines lines = run("put 2 5 0x42");
    frontend.stopAfter = -1;
    EXPECT_EQ(lines.back(), textf(txt::putStopped, XStr(gz.c_str())));
    // After a stop both the file on disk and the slot's byte at offset 5 are unchanged.
    EXPECT_EQ(test::readFile(gz), before);
    uint8_t byte = 0;
    frontend.fileOf(2)->read(&byte, 5, 1);
    EXPECT_EQ(byte, 'z');
  }
  EXPECT_EQ(namesIn(games), (std::set<std::string>{"SAVE", "hero.sav"}));
}

TEST_F(SaveWritesTest, AGzipSaveWithAVeryLongNameIsWrittenBack) {
  // 250 bytes is near the 255-byte file name limit of common Linux file systems. The put must
  // still write the file back and leave no other entry.
  const std::string gz = games + "/" + std::string(250, 'n');
  test::writeGzip(gz, "abcdefgh");
  frontend.openInto(2, gz);
  run("put 2 1 0x5a");
  EXPECT_EQ(test::gunzipped(gz), "aZcdefgh");
  EXPECT_EQ(namesIn(games), (std::set<std::string>{std::string(250, 'n'), "hero.sav"}));
}

}  // namespace
}  // namespace brenmarrow
