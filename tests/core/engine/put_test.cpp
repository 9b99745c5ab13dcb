// Put and undo: the offset word, the bytes written and their size, the
// question, the checks against the file on disk, backups and undoing.
#include "core/engine/put.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data_value.h"
#include "core/interpreter_fixture.h"
#include "core/support/texts.h"
#include "support/gzip_files.h"
#include "support/logged_text.h"

namespace brenmarrow {
namespace {

using test::textf;

using Lines = std::vector<std::string>;

using test::contains;

// A word is decimal, or hexadecimal after 0x in either case; no sign is taken, so "+5" is not a
// number and "-5" is reported as negative. A value above 2147483647 is beyond the limit, and "1f"
// fails because hex needs the prefix.
TEST(ReadOffsetWordTest, DecimalOrHexadecimalAfter0x) {
  ASSERT_TRUE(test::loadEnglish());
  const struct {
    const char* word;
    bool ok;
    int32_t offset;
    int why;
  } cases[] = {
      {"100", true, 100, 0},
      {"0x10", true, 16, 0},
      {"0XfF", true, 255, 0},
      {"0", true, 0, 0},
      {"2147483647", true, 2147483647, 0},
      {"0x7fffffff", true, 2147483647, 0},
      {"2147483648", false, 0, txt::offsetBeyondLimit},
      {"-5", false, 0, txt::offsetNegative},
      {"0x", false, 0, txt::offsetNotNumber},
      {"12abc", false, 0, txt::offsetNotNumber},
      {"+5", false, 0, txt::offsetNotNumber},
      {"1f", false, 0, txt::offsetNotNumber},
      {"", false, 0, txt::offsetNotNumber},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    // The offset is only compared when the word is read; why must stay empty then.
    int32_t offset = -1;
    XStr why;
    EXPECT_EQ(readOffsetWord(c.word, offset, why), c.ok);
    EXPECT_EQ(why.c_str(), c.ok ? std::string() : textf(c.why, XStr(c.word)));
    if (c.ok) { EXPECT_EQ(offset, c.offset); }
  }
}

// Slot 1 holds an 8-byte file of dots without backups, so every test sees the same starting bytes.
class PutCommandTest : public test::InterpreterFixture {
 protected:
  std::string save;
  void SetUp() override {
    InterpreterFixture::SetUp();
    settings.backup = false;
    save = openSave(1, std::string(8, '.'));
  }
  // Replaces the save by a new file (a new inode), as games do on saving.
  void replaceSave(const std::string& bytes) {
    test::writeFile(save + ".new", bytes);
    std::filesystem::rename(save + ".new", save);
  }
};

// Without a size, a number takes the fewest bytes that hold it, low byte first: 1000 gives e8 03,
// and motorola puts the high byte first. dataSize=4 pads to four bytes, and -5 is written in two's
// complement.
TEST_F(PutCommandTest, WritesTheValueAtTheOffset) {
  const struct {
    const char* line;
    std::string after;
  } cases[] = {
      {"put 1 2 5", std::string("..\x05.....", 8)},
      {"put 1 2 1000", std::string("..\xe8\x03....", 8)},
      {"put 1 2 1000 motorola", std::string("..\x03\xe8....", 8)},
      {"put 1 2 5 dataSize=4", std::string("..\x05\x00\x00\x00..", 8)},
      {"put 1 2 -5 dataSize=4", std::string("..\xfb\xff\xff\xff..", 8)},
      {"PUT 1 2 1000 MOTOROLA DATASIZE=4", std::string("..\x00\x00\x03\xe8..", 8)},
      {"put 1 2 \"ABC\"", "..abc..."},
      {"put 1 0x4 \"\\x41\"", "....A..."},
      {"put 1 6 0x4142", std::string(6, '.') + "BA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Reopened each time so every case starts from the eight dots.
    openSave(1, std::string(8, '.'));
    frontend.redrawn.clear();
    run(c.line);
    EXPECT_EQ(test::readFile(save), c.after);
    // A put never changes the file's length, and only the slot written to is redrawn.
    EXPECT_EQ(frontend.fileOf(1)->fileLen, 8);
    EXPECT_EQ(frontend.redrawn, std::vector<int>{1});
  }
}

TEST_F(PutCommandTest, TheLogStatesTheSizeReallyUsed) {
  Lines lines = run("put 1 2 5 dataSize=4");
  EXPECT_TRUE(contains(lines, textf(txt::valueBytesShown, XStr("4 bytes"), XStr("05 00 00 00")))) << testing::PrintToString(lines);
  EXPECT_EQ(lines.back(), textf(txt::putWritten, 4L, 2L, 2L, XStr(save.c_str())));
}

TEST_F(PutCommandTest, AValueThatDoesNotFitTheSizeUsedIsRefusedWithItsRange) {
  // The range of n bytes runs from the signed minimum to the unsigned maximum, so 2 bytes take
  // -32768 to 65535.
  Lines lines = run("put 1 0 70000 dataSize=2");
  EXPECT_EQ(lines.back(), "70000 does not fit in 2 bytes (-32768 to 65535); nothing is written.");
  lines = run("put 1 0 -129 dataSize=1");
  EXPECT_EQ(lines.back(), "-129 does not fit in 1 byte (-128 to 255); nothing is written.");
  EXPECT_EQ(test::readFile(save), std::string(8, '.'));
  // A refused value ends the command before any question is asked.
  EXPECT_TRUE(frontend.questions.empty());
}

TEST_F(PutCommandTest, ANumberBeyond32BitsEndsTheCommand) {
  // Each word overflows 32 bits, either unsigned or negative, and is refused before any byte is
  // written.
  for (const char* word : {"4294967296", "99999999999999999999999", "-2147483649"}) {
    SCOPED_TRACE(word);
    Lines lines = run(std::string("put 1 0 ") + word);
    EXPECT_EQ(lines.back(), textf(txt::valueBeyond32Bits, XStr(word)));
    EXPECT_EQ(test::readFile(save), std::string(8, '.'));
  }
  EXPECT_TRUE(frontend.questions.empty());
}

TEST_F(PutCommandTest, AnOffsetOfTheCurrentListTakesTheListsWidth) {
  // Builds a current list for slot 1 that holds offset 2 with a width of 4.
  ListInfo info;
  info.slot = 1;
  info.width = 4;
  recorder->startNew(info);
  recorder->add(2);
  recorder->finish();
  // The four bytes at 2 hold 123456, low byte first.
  test::writeFile(save, std::string("..\x40\xe2\x01\x00..", 8));
  run("put 1 2 500");  // 4 bytes: 500 in a 4-byte amount clears its upper bytes
  EXPECT_EQ(test::readFile(save), std::string("..\xf4\x01\x00\x00..", 8));
  run("put 1 2 7 dataSize=1");  // the size option wins
  EXPECT_EQ(test::readFile(save), std::string("..\x07\x01\x00\x00..", 8));
  run("put 1 1 500");  // not in the list: the fewest bytes that hold it
  EXPECT_EQ(test::readFile(save), std::string(".\xf4\x01\x01\x00\x00..", 8));
  run("put 1 2 7");  // the list's 4 bytes even for a one-byte number
  EXPECT_EQ(test::readFile(save), std::string(".\xf4\x07\x00\x00\x00..", 8));
}

TEST_F(PutCommandTest, NothingIsWrittenOnAFailure) {
  const struct {
    const char* line;
    std::string lastLine;
  } cases[] = {
      {"put 1 100 xyz", textf(txt::putNoBytes, XStr("100"))},
      {"put 1 100", textf(txt::putNoBytes, XStr("100"))},
      {"put 1 -1 5", textf(txt::offsetNegative, XStr("-1"))},
      {"put 1 1x 5", textf(txt::offsetNotNumber, XStr("1x"))},
      {"put 1 7 1000", textf(txt::putPastEnd, 2L, 7L, 8L, 7L)},
      {"put 1 8 1", textf(txt::putPastEnd, 1L, 8L, 8L, 7L)},
      {"put 1 2147483647 5s", textf(txt::putPastEnd, 2L, 2147483647L, 8L, 7L)},
      {"put 1 0 5 step=0", textf(txt::badStep, XStr("0"))},
      {"put 1 0 5 dataSize=3", "Use dataSize=1, 2, 4, or leave it out to take the size of the value."},
      {"put 1 0 1e3", textf(txt::numberWordMalformed, XStr("1e3"), XStr("s, i, l"))},
      {"put 1 0 0x", textf(txt::numberWordMalformed, XStr("0x"), XStr("s, i, l"))},
      {"put 1 0 0x-1", textf(txt::numberWordMalformed, XStr("0x-1"), XStr("s, i, l"))},
      {"put 1 0 5 motorolla", textf(txt::unknownOption, XStr("motorolla"), optionWordsText())},
      {"put 1 0 5 dataSize=4x", "Use dataSize=1, 2, 4, or leave it out to take the size of the value."},
      {"put 0 0 5", "\"0\" is not a file number."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    // Every case fails before writing, so the file stays eight dots and no question is ever asked.
    expectLastLine(c.line, c.lastLine);
    EXPECT_EQ(test::readFile(save), std::string(8, '.'));
  }
  EXPECT_TRUE(frontend.questions.empty());
}

TEST_F(PutCommandTest, TheQuestionNamesFileOffsetAndBytes) {
  test::writeFile(save, std::string("\x40\xe2\x01\x00....", 8));
  frontend.answer = false;
  // The question shows the path, the offset, the old and the new bytes, and then both values with
  // the size used.
  Lines lines = run("put 1 0 0x1f4 dataSize=4");
  EXPECT_EQ(frontend.questions,
            Lines{textf(txt::putQuestion, XStr(save.c_str()), 0L, 0L, XStr("40 e2 01 00"), XStr("f4 01 00 00")) +
                  "\n123456 -> 500 (4 bytes)"});
  EXPECT_EQ(lines.back(), lngText(txt::answeredNo));
  EXPECT_EQ(test::readFile(save), std::string("\x40\xe2\x01\x00....", 8));

  // With confirmation off, the put writes without adding a question.
  settings.confirmPut = false;
  run("put 1 0 5 dataSize=1");
  EXPECT_EQ(frontend.questions.size(), 1u);
  EXPECT_EQ(test::readFile(save), std::string("\x05\xe2\x01\x00....", 8));
}

TEST_F(PutCommandTest, AFolderTakesNoSlotSoAPutFindsNone) {
  // Opening a directory leaves slot 2 empty, so the put reports that it holds no file.
  frontend.openInto(2, dir.path);  // a directory: never opened
  Lines lines = run("put 2 0 5");
  EXPECT_EQ(lines.back(), textf(txt::slotHoldsNoFile, 2, XStr("2")));
}

TEST_F(PutCommandTest, APutGoesIntoTheFileNowOnDiskNeverIntoAReplacedOne) {
  std::string oldCopy = dir.file("old.sav");
  // The hard link keeps the old 8-byte file reachable after the rename.
  std::filesystem::create_hard_link(save, oldCopy);  // keeps the replaced file reachable
  replaceSave("0123456789");
  // Offset 8 is only valid in the new 10-byte file; the change of length from 8 to 10 is reported
  // and the old file is left alone.
  Lines lines = run("put 1 8 0x41");
  EXPECT_TRUE(contains(lines, textf(txt::fileChangedOnDisk, XStr(save.c_str()), 8L, 10L)));
  EXPECT_EQ(test::readFile(save), "01234567A9");
  EXPECT_EQ(test::readFile(oldCopy), std::string(8, '.'));
}

TEST_F(PutCommandTest, AVanishedFileIsReportedAndNothingIsWritten) {
  // The put reports the missing file as its last line and does not create it again.
  std::filesystem::remove(save);
  Lines lines = run("put 1 0 5");
  EXPECT_TRUE(contains(lines, textf(txt::fileVanished, XStr(save.c_str()))));
  EXPECT_EQ(lines.back(), textf(txt::fileVanished, XStr(save.c_str())));
  EXPECT_FALSE(std::filesystem::exists(save));
}

TEST_F(PutCommandTest, AFileChangedWhileTheQuestionWasOpenIsNotWritten) {
  // The answer comes after the game rewrote the file.
  std::string path = save;
  // Runs while the question is open, so the answer comes after the file was rewritten.
  frontend.onConfirm = [&] { test::writeFile(path, "abcdefgh!"); };
  Lines lines = run("put 1 0 5");
  EXPECT_EQ(lines.back(), textf(txt::changedDuringQuestion, XStr(save.c_str())));
  EXPECT_EQ(test::readFile(save), "abcdefgh!");
}

TEST_F(PutCommandTest, EverySlotOnTheFileShowsTheNewBytes) {
  frontend.openInto(2, save);
  uint8_t byte = 0;
  // Reads slot 2 first so that it holds the old byte, which the put must replace.
  frontend.fileOf(2)->read(&byte, 3, 1);  // fills its cache with the old bytes
  frontend.redrawn.clear();
  run("put 1 3 7");
  frontend.fileOf(2)->read(&byte, 3, 1);
  EXPECT_EQ(byte, 7);
  EXPECT_EQ(frontend.redrawn, (std::vector<int>{1, 2}));
  Lines lines = run("search 2 7");
  // After the put, the file on disk matches what the slots know, so a search on slot 2 does not
  // report a change.
  EXPECT_FALSE(contains(lines, textf(txt::fileChangedOnDisk, XStr(save.c_str()), 8L, 8L)));
  EXPECT_EQ(records(), std::vector<int32_t>{3});
}

TEST_F(PutCommandTest, UndoWritesBackOnePutPerCallToTheOriginal) {
  // 0x4142 goes in low byte first as "BA"; the second put then overwrites offsets 1 to 4 with 43
  // 00 00 00.
  run("put 1 0 0x4142");
  run("put 1 1 0x43 dataSize=4");
  EXPECT_EQ(test::readFile(save), std::string("BC\0\0\0...", 8));
  Lines lines = run("undo 1");
  // Undo goes back one put at a time, latest first, restoring the four bytes the second put had
  // replaced.
  EXPECT_EQ(lines.back(), textf(txt::undone, 4L, 1L, 1L, XStr(save.c_str()), XStr("41 2e 2e 2e")));
  EXPECT_EQ(test::readFile(save), "BA......");
  run("undo");  // the slot named last
  EXPECT_EQ(test::readFile(save), std::string(8, '.'));
  lines = run("undo 1");
  EXPECT_EQ(lines.back(), textf(txt::nothingToUndo, XStr(save.c_str())));
}

TEST_F(PutCommandTest, UndoRefusesAFileChangedOnDiskSinceThePut) {
  run("put 1 0 5");
  // Rewriting the file in place after the put makes undo refuse, keeping the game's bytes.
  test::writeFile(save, "game.sav");  // the game saved again, in place
  Lines lines = run("undo 1");
  EXPECT_EQ(lines.back(), textf(txt::undoRefusedChanged, XStr(save.c_str())));
  EXPECT_EQ(test::readFile(save), "game.sav");
}

TEST_F(PutCommandTest, AGzipSaveIsWrittenBackCompressedAndEverySlotOnItFollows) {
  const std::string gz = dir.file("SAVE");
  test::writeGzip(gz, "abcdefgh");
  frontend.openInto(2, gz);
  frontend.openInto(3, gz);
  ASSERT_TRUE(frontend.fileOf(2)->decompressed());
  uint8_t byte = 0;
  frontend.fileOf(3)->read(&byte, 1, 1);  // fills its cache with the old bytes
  // The put goes through slot 2, yet slot 3 on the same file sees the new byte and stays
  // decompressed.
  Lines lines = run("put 2 1 0x5a");
  EXPECT_EQ(lines.back(), textf(txt::putWritten, 1L, 1L, 1L, XStr(gz.c_str())));
  EXPECT_EQ(test::gunzipped(gz), "aZcdefgh");
  frontend.fileOf(3)->read(&byte, 1, 1);
  EXPECT_EQ(byte, 'Z');
  EXPECT_TRUE(frontend.fileOf(3)->decompressed());
  // Undo through slot 3 reverts the put made through slot 2, as both hold the same file.
  run("undo 3");
  EXPECT_EQ(test::gunzipped(gz), "abcdefgh");
  frontend.fileOf(2)->read(&byte, 1, 1);
  EXPECT_EQ(byte, 'b');
}

TEST_F(PutCommandTest, AGzipSaveThatCannotBeReplacedKeepsItsBytesEverywhere) {
  const std::string gz = dir.file("real.gz");
  test::writeGzip(gz, "abcdefgh");
  const std::string link = dir.file("link.gz");
  std::filesystem::create_symlink(gz, link);  // never replaced through a link
  const std::string before = test::readFile(gz);
  frontend.openInto(2, link);
  Lines lines = run("put 2 1 0x5a");
  ASSERT_FALSE(lines.empty());
  // Nothing is written through the link, so the target keeps its bytes and there is nothing to
  // undo.
  EXPECT_EQ(lines.back().rfind("Nothing written: \"" + link + "\" cannot be rewritten as a whole", 0), 0u)
      << lines.back();
  EXPECT_EQ(test::readFile(gz), before);
  uint8_t byte = 0;
  frontend.fileOf(2)->read(&byte, 1, 1);
  EXPECT_EQ(byte, 'b');  // the decompressed copy is what the file still holds
  EXPECT_EQ(run("undo 2").back(), textf(txt::nothingToUndo, XStr(link.c_str())));
}

TEST_F(PutCommandTest, UndoWithoutAFileTakesTheOnlyOneOrTheLastPutsOrAsks) {
  run("put 1 0 0x41");
  // Forgets the slot named last, so undo must choose by itself.
  interpreter->forgetLastNamed();
  run("undo");  // the only slot that holds a file
  EXPECT_EQ(test::readFile(save), std::string(8, '.'));
  openSave(2, "two");
  run("put 1 0 0x42");
  interpreter->forgetLastNamed();
  // With two files open, undo takes the file of the last put.
  run("undo");  // two files: the one of the last put
  EXPECT_EQ(test::readFile(save), std::string(8, '.'));
}

TEST_F(PutCommandTest, UndoWithoutAFileAsksWhenNothingTellsWhich) {
  openSave(2, "two");
  // Two files and no put leave no way to choose, so undo asks which file.
  EXPECT_EQ(run("undo").back(), lngText(txt::undoWhichFile));
}

TEST_F(PutCommandTest, UndoLastUndoesTheLastPutOfTheRunWhateverSlotIsNamed) {
  openSave(2, "two.");
  run("put 1 0 0x41");
  run("put 2 1 0x41");
  run("search 1 0x2e");  // slot 1 named last
  // Undo last reverts the put on slot 2 even though slot 1 was named last; a second one reports
  // nothing to undo for that file and leaves slot 1's put in place.
  Lines lines = run("undo last");
  EXPECT_EQ(test::readFile(dir.file("slot2.sav")), "two.");
  EXPECT_EQ(test::readFile(save), "A.......");
  EXPECT_EQ(run("undo last").back(), textf(txt::nothingToUndo, XStr(dir.file("slot2.sav").c_str())));
}

}  // namespace
}  // namespace brenmarrow
