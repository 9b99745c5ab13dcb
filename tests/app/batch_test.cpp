// End-to-end runs of brenmarrow-batch, each in its own program directory
// holding a copy of the English language file.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/batch_fixture.h"
#include "core/interpreter_fixture.h"
#include "core/program_info.h"
#include "core/program_options.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

using test::BatchResult;
using test::BatchTest;
using test::farewell;
using test::lines;
using test::listRecords;
using test::Offsets;
using test::readFile;
using test::text;
using test::textf;
using test::writeFile;

TEST_F(BatchTest, WithoutALanguageFileTheProgramRunsInEnglishAndSaysSoOnce) {
  writeFile(dir.file("brenmarw.ini"), "LngFile = none.lng\n");
  BatchResult r = run("", "print 1\nprint 2\n");
  EXPECT_EQ(r.status, 0);
  const std::string note = "No language file \"none.lng\" was found (looked in " + dir.path + "/, ";
  ASSERT_EQ(r.out.find(note), 0u) << r.out;
  EXPECT_EQ(r.out.find(note, 1), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("); the program runs in English.\n" + text(txt::typedPrefix) + "print 1\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("long: 2 == 0x00000002"), std::string::npos) << r.out;
}

TEST_F(BatchTest, AShortOrHostileLanguageFileLeavesTheEnglishTexts) {
  writeFile(dir.file("a.sav"), std::string("\x07\x00\x07", 3));
  const std::string lng = dir.path + "/english.lng";
  writeFile(lng, "heading\none\ntwo\n");
  BatchResult r = run("a.sav", "search 1 7\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find(textf(txt::languageFileEnds, XStr(lng.c_str()), 3) + "\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(textf(txt::offsetsFound, 2L) + "\n"), std::string::npos) << r.out;

  // Another user of a shared folder may plant texts that read or write
  // what the program never passed.
  std::string full = readFile(BRENMARROW_SOURCE_DIR "/lang/english.lng");
  auto replaceText = [&full](const std::string& english, const std::string& planted) {
    full.replace(full.find("\n" + english + "\n") + 1, english.size(), planted);
  };
  replaceText(lngText(txt::offsetsFound), "Found %s%s%s%s offsets.");
  replaceText(lngText(txt::offsetsKept), "Kept %ld of %ld offsets.%n");
  writeFile(lng, full);
  r = run("a.sav", "search 1 7\nsearch 1 7 and\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find(textf(txt::offsetsFound, 2L) + "\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(textf(txt::offsetsKept, 2L, 2L) + "\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(textf(txt::languageTextReplaced, txt::offsetsKept, XStr(lng.c_str()),
                             lngStr(txt::textWritesMemory))),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("Text " + std::to_string(txt::offsetsFound) + " of the language file"), std::string::npos)
      << r.out;
}

TEST_F(BatchTest, SwapRenumbersTheSlotsForEveryLaterCommand) {
  writeFile(dir.file("a.sav"), "aaaa");
  writeFile(dir.file("b.sav"), "bb");
  BatchResult r = run("-y a.sav b.sav", "swap 1 2\nsearch 1 98\nput 2 0 65\nundo\nswap 2 5\nput 2 0 1\n");
  EXPECT_EQ(r.status, exitCommandFailed);  // the last put names a slot the swap emptied
  EXPECT_NE(r.out.find(textf(txt::slotsSwapped, 1, 2) + "\n" + text(txt::typedPrefix) + "search 1 98\n" +
                       slotLine(1, "b.sav", 2)),
            std::string::npos)
      << r.out;
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), (Offsets{0, 1}));
  // undo without a number takes the file put into last, now in slot 2.
  EXPECT_EQ(readFile(dir.file("a.sav")), "aaaa");
  EXPECT_NE(r.out.find(textf(txt::slotsSwapped, 2, 5)), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(textf(txt::slotHoldsNoFile, 2, XStr("2"))), std::string::npos) << r.out;
}

TEST_F(BatchTest, TheSettingsNameTheLanguageFile) {
  std::filesystem::rename(dir.file("english.lng"), dir.file("french.lng"));
  writeFile(dir.file("brenmarw.ini"), "LngFile = french.lng\n");
  BatchResult r = run("", "print 1\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, lines({text(txt::typedPrefix) + "print 1", "long: 1 == 0x00000001  char: 1 == '.'"}) + farewell);
}

TEST_F(BatchTest, OpensTheFilesThenRunsEachLineAsTyped) {
  writeFile(dir.file("a.sav"), std::string("\x05\x00\x05\x05", 4));
  writeFile(dir.file("b.sav"), std::string("\x05\x01\x05\x00", 4));
  BatchResult r = run("a.sav b.sav", "search 1 5\ncompare 1 != 2 dataSize=1 and\nexit\nprint 1\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, lines({text(txt::composedPrefix) + "open a.sav",
                          text(txt::composedPrefix) + "open b.sav",
                          text(txt::typedPrefix) + "search 1 5",
                          slotLine(1, "a.sav", 4),
                          textf(txt::optionReport, 0L, 0L, lngStr(txt::sizeAuto), 1),
                          text(txt::narrowingOff),
                          text(txt::byteOrderLowFirst),
                          textf(txt::lookingForBytes, XStr("05"), XStr("1 byte")),
                          textf(txt::offsetsFound, 3L),
                          text(txt::typedPrefix) + "compare 1 != 2 dataSize=1 and",
                          slotLine(1, "a.sav", 4),
                          slotLine(2, "b.sav", 4),
                          textf(txt::optionReport, 0L, 0L, XStr("1"), 1),
                          text(txt::narrowingOn),
                          text(txt::byteOrderLowFirst),
                          textf(txt::comparing, XStr("a.sav"), XStr("!="), XStr("b.sav")),
                          textf(txt::offsetsKept, 1L, 3L),
                          text(txt::typedPrefix) + "exit"}) +
                       farewell);
  EXPECT_EQ(readFile(dir.file("andoffs.bnm")), std::string("\0\0\0\0\2\0\0\0\3\0\0\0", 12));
  EXPECT_EQ(readFile(dir.file("offsets.bnm")), std::string("\3\0\0\0", 4));
}

TEST_F(BatchTest, NarrowingGoesOnAcrossRuns) {
  writeFile(dir.file("a.sav"), std::string("\x04\x04\x00\x04", 4));
  run("a.sav", "search 1 4\n");
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), (Offsets{0, 1, 3}));
  writeFile(dir.file("a.sav"), std::string("\x05\x00\x05\x05", 4));
  run("a.sav", "search 1 5 and\n");
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), (Offsets{0, 3}));
  EXPECT_EQ(listRecords(dir.file("andoffs.bnm")), (Offsets{0, 1, 3}));
}

TEST_F(BatchTest, TheListsLieInTheProgramDirectoryWhateverTheCurrentOne) {
  test::TempDir elsewhere;
  writeFile(elsewhere.file("a.sav"), "xyx");
  BatchResult r = run("a.sav", "search 1 \"x\"\n", elsewhere.path);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(listRecords(dir.file("offsets.bnm")), (Offsets{0, 2}));
  EXPECT_FALSE(std::filesystem::exists(elsewhere.file("offsets.bnm")));
}

TEST_F(BatchTest, PutAsksAndIsAnsweredNoUnlessToldYes) {
  const struct {
    const char* args;
    const char* ini;
    std::string after;
  } cases[] = {
      {"a.sav", "", "abcd"},
      {"-y a.sav", "", std::string("a\x34\x12" "d", 4)},
      {"a.sav", "ConfirmPut = no\n", std::string("a\x34\x12" "d", 4)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.args << " " << c.ini);
    writeFile(dir.file("a.sav"), "abcd");
    writeFile(dir.file("brenmarw.ini"), c.ini);
    BatchResult r = run(c.args, "put 1 1 0x1234\nsearch 1 0x1234\n");
    EXPECT_EQ(r.status, c.after == "abcd" ? exitCommandFailed : 0) << "a put answered No did not write";
    EXPECT_EQ(readFile(dir.file("a.sav")), c.after);
    EXPECT_EQ(listRecords(dir.file("offsets.bnm")), c.after == "abcd" ? Offsets{} : Offsets{1});
  }
}

TEST_F(BatchTest, MessageWindowsAreWrittenWithTheirTitle) {
  BatchResult r = run("", "show creditz\nshow about\nabout\n");
  std::string credits = "CreditZ\n" + std::string(creditsText().c_str());
  std::string about = text(txt::aboutTitle) + "\n" + aboutText().c_str();
  EXPECT_EQ(r.out, text(txt::typedPrefix) + "show creditz\n" + credits + text(txt::typedPrefix) + "show about\n" + about + text(txt::typedPrefix) +
                       "about\n" + text(txt::composedPrefix) + "show about\n" + about + farewell);
}

TEST_F(BatchTest, ATenthFileOpensWithoutASlot) {
  std::string args;
  for (int i = 1; i <= 10; ++i) {
    args += " f" + std::to_string(i) + ".sav";
    writeFile(dir.file("f" + std::to_string(i) + ".sav"), "");
  }
  BatchResult r = run(args, "search 9 0\n");
  std::string notice = text(txt::noteTitle) + "\n" + text(txt::allSlotsInUse);
  EXPECT_NE(r.out.find(text(txt::composedPrefix) + "open f10.sav\n" + notice), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(slotLine(9, "f9.sav", 0)), std::string::npos) << r.out;
}

TEST_F(BatchTest, ScreenOnlyCommandsOnlyLog) {
  BatchResult r = run("", "show con\nshow ov\nshow gv\nvideo\nweb\nmail\nopen\nvideo 3\n");
  EXPECT_EQ(r.out, lines({text(txt::typedPrefix) + "show con", text(txt::typedPrefix) + "show ov", text(txt::typedPrefix) + "show gv", text(txt::typedPrefix) + "video",
                          text(txt::typedPrefix) + "web", text(txt::typedPrefix) + "mail", text(txt::typedPrefix) + "open", text(txt::typedPrefix) + "video 3",
                          textf(txt::screenModeSet, 3)}) +
                       farewell);
}

TEST_F(BatchTest, AFileBeyond32BitOffsetsCountsAsNotOpened) {
  std::string huge = dir.file("huge.sav");
  writeFile(huge, "");
  ASSERT_EQ(truncate(huge.c_str(), 2147483648LL), 0);
  BatchResult r = run("huge.sav", "search 1 0\n");
  EXPECT_EQ(r.out, lines({text(txt::composedPrefix) + "open huge.sav",
                          "\"huge.sav\" is larger than 2147483647 bytes, too large for 32-bit offsets; it is not opened.",
                          text(txt::typedPrefix) + "search 1 0", textf(txt::slotHoldsNoFile, 1, XStr("1"))}) +
                       farewell);
  EXPECT_EQ(readFile(dir.file("offsets.bnm")), "");
}

}  // namespace
}  // namespace brenmarrow
