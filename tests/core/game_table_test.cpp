/*
 * Tests GameTable, which loads a text table of bracketed game headers and the lines under them,
 * rewrites the whole file after each change, and is checked here byte for byte against what lands
 * on disk. Loading lists the headers as games and the lines up to the next header as each game's
 * own; lines before the first header belong to no game. Each edit returns a TableEdit whose change
 * says saved, none or saveFailed, and whose line is an id that keeps naming its line until that
 * line is removed. A failed save keeps the change in memory and leaves the old file and its folder
 * as they were. The offset and request-line helpers are then checked one line at a time.
 */
#include "core/game_table.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "support/file_bytes.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

// Only a return of 1 from lang.load counts as loaded.
bool loadEnglish() { return lang.load(BRENMARROW_SOURCE_DIR "/lang/english.lng") == 1; }

// The written text of each id, in the order given.
std::vector<std::string> rows(const GameTable& table, const std::vector<LineId>& ids) {
  std::vector<std::string> texts;
  for (LineId id : ids) texts.push_back(table.written(id));
  return texts;
}

// Files in dir other than the ones named: a failed save must leave no
// temporary file behind.
std::vector<std::string> strayFiles(const std::string& dir, const std::vector<std::string>& expected) {
  std::vector<std::string> stray;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // Names in expected are allowed; every other entry, file or folder, counts as stray.
    if (std::find(expected.begin(), expected.end(), name) == expected.end()) stray.push_back(name);
  }
  return stray;
}

// A table in its written form, so that saving it unchanged gives the same bytes.
const char* const sample =
    "; the game table\n"
    "Orphan = 5\n"
    "\n"
    "[Game A]\n"
    "Gold = 1234\n"
    "; note\n"
    "\n"
    "[Game B]\n"
    "Lives = 77\n";

// A table written by hand: odd spacing, plain text lines, CR LF line ends
// and no line end after the last line. Lines a change does not touch keep
// their bytes.
const char* const handWritten =
    "; top\r\n"
    "x  =  5\r\n"
    "NoEquals line\r\n"
    "[Game A]\r\n"
    "  Gold=1234  \r\n"
    ";c\r\n"
    "[Game B]\r\n"
    "Lives =77";

// load writes the text to path first, so each case starts from exactly those bytes. game and
// lineOf use at(), so a wrong index throws and fails the case rather than reading past the end.
class GameTableTest : public ::testing::Test {
 public:  // the change table's lambdas reach in
  // Loaded once per suite, since the messages checked below are built from the English texts.
  static void SetUpTestSuite() { ASSERT_TRUE(loadEnglish()); }
  void load(const std::string& text) {
    test::writeFile(path, text);
    ASSERT_TRUE(table.load(path.c_str()));
  }
  LineId game(std::size_t index) { return table.games().at(index); }
  // The n-th line after a game's header.
  LineId lineOf(std::size_t gameIndex, std::size_t n) { return table.linesOf(game(gameIndex)).at(n); }

  test::TempDir dir;
  std::string path = dir.file("dudiza_d.ini");
  GameTable table;
};

// The cases show that lines before the first header belong to no game, that "[]" is still a game,
// that blank and comment lines count among a game's lines, and that a header ending the file is a
// game with no lines.
TEST_F(GameTableTest, ListsGamesAndTheirLinesButNoLineBeforeTheFirstHeader) {
  const struct {
    const char* file;
    std::vector<std::string> games;
    std::vector<std::vector<std::string>> lines;  // per game
  } cases[] = {
      {sample, {"[Game A]", "[Game B]"}, {{"Gold = 1234", "; note", ""}, {"Lives = 77"}}},
      {"", {}, {}},
      {"Top = 1\n; only lines before any header\n", {}, {}},
      {"[Empty]\n[Longer name]\nKey\n", {"[Empty]", "[Longer name]"}, {{}, {"Key"}}},
      {"[]\n=5\n", {"[]"}, {{"=5"}}},
      {"; a header as the last line\n[Last]\n", {"[Last]"}, {{}}},
      {"[A]\nx = 1\n[B]\n", {"[A]", "[B]"}, {{"x = 1"}, {}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    load(c.file);
    const std::vector<LineId> games = table.games();
    EXPECT_EQ(rows(table, games), c.games);
    // Only games with an expected line list are checked, so cases with no games stop after the
    // header list.
    for (std::size_t g = 0; g < c.lines.size(); ++g) {
      EXPECT_TRUE(table.isGame(games[g]));
      EXPECT_EQ(rows(table, table.linesOf(games[g])), c.lines[g]) << "game " << g;
    }
  }
}

// Traced: addGame puts the new header after the focused game's last line, trailing blank line
// included, so in sample "[Game X]" goes between that blank line and "[Game B]"; with noLine it
// goes at the end of the file. Key lines that are added or set are rewritten with single spaces
// around "=", so "  Gold=  12 " becomes "Gold = 12", while comment and header edits keep their
// text. In the hand-written table, new lines take CR LF, and a new last line also has no line end,
// as the old last line did.
TEST_F(GameTableTest, EveryChangeWritesTheWholeFileAtOnce) {
  using Change = std::function<TableEdit(GameTableTest&)>;
  const struct {
    const char* what;
    const char* file;
    Change change;
    TableChange result;
    const char* written;  // null: the file keeps its bytes
  } cases[] = {
      {"add a game after the focused game's last line", sample,
       [](GameTableTest& t) { return t.table.addGame(t.game(0), "Game X"); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\n; note\n\n[Game X]\n[Game B]\nLives = 77\n"},
      {"add a game after the last game", sample,
       [](GameTableTest& t) { return t.table.addGame(t.game(1), "Game X"); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\n; note\n\n[Game B]\nLives = 77\n[Game X]\n"},
      {"without a game the new one goes after the lines before any header", "; top\nKey = 1\n",
       [](GameTableTest& t) { return t.table.addGame(noLine, "First"); }, TableChange::saved,
       "; top\nKey = 1\n[First]\n"},
      {"add a game after a game that ends the file", "[Game A]\n",
       [](GameTableTest& t) { return t.table.addGame(t.game(0), "Game X"); }, TableChange::saved,
       "[Game A]\n[Game X]\n"},
      {"add a game to an empty table", "",
       [](GameTableTest& t) { return t.table.addGame(noLine, "First"); }, TableChange::saved, "[First]\n"},
      {"an empty name changes nothing", sample,
       [](GameTableTest& t) { return t.table.addGame(t.game(0), ""); }, TableChange::none, nullptr},
      {"delete a game with its lines, comments and blank lines", sample,
       [](GameTableTest& t) { return t.table.removeGame(t.game(0)); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game B]\nLives = 77\n"},
      {"delete the last game", sample,
       [](GameTableTest& t) { return t.table.removeGame(t.game(1)); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\n; note\n\n"},
      {"a line is no game to delete", sample,
       [](GameTableTest& t) { return t.table.removeGame(t.lineOf(0, 0)); }, TableChange::none, nullptr},
      {"edit a header", sample,
       [](GameTableTest& t) { return t.table.setLine(t.game(1), "[Game C]"); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\n; note\n\n[Game C]\nLives = 77\n"},
      {"an edited header may become a key line", sample,
       [](GameTableTest& t) { return t.table.setLine(t.game(1), "Bonus=3"); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\n; note\n\nBonus = 3\nLives = 77\n"},
      {"an empty edit changes nothing", sample,
       [](GameTableTest& t) { return t.table.setLine(t.lineOf(0, 0), ""); }, TableChange::none, nullptr},
      {"add a line after the focused line", sample,
       [](GameTableTest& t) { return t.table.insertLine(t.lineOf(0, 0), "Ammo = 4660"); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\nAmmo = 4660\n; note\n\n[Game B]\nLives = 77\n"},
      {"add a line right after the header of an empty game", "[Empty]\n[Next]\n",
       [](GameTableTest& t) { return t.table.insertLine(t.game(0), "  Gold=  12 "); }, TableChange::saved,
       "[Empty]\nGold = 12\n[Next]\n"},
      {"edit a line", sample,
       [](GameTableTest& t) { return t.table.setLine(t.lineOf(0, 1), ";changed"); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\n;changed\n\n[Game B]\nLives = 77\n"},
      {"delete a line", sample,
       [](GameTableTest& t) { return t.table.removeLine(t.lineOf(1, 0)); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\n; note\n\n[Game B]\n"},
      {"a hand-written table: add a game", handWritten,
       [](GameTableTest& t) { return t.table.addGame(t.game(0), "Game X"); }, TableChange::saved,
       "; top\r\nx  =  5\r\nNoEquals line\r\n[Game A]\r\n  Gold=1234  \r\n;c\r\n[Game X]\r\n[Game B]\r\nLives =77"},
      {"a hand-written table: add a game after the last line", handWritten,
       [](GameTableTest& t) { return t.table.addGame(t.game(1), "Game X"); }, TableChange::saved,
       "; top\r\nx  =  5\r\nNoEquals line\r\n[Game A]\r\n  Gold=1234  \r\n;c\r\n[Game B]\r\nLives =77\r\n[Game X]"},
      {"a hand-written table: rename a game", handWritten,
       [](GameTableTest& t) { return t.table.setLine(t.game(1), "[Game C]"); }, TableChange::saved,
       "; top\r\nx  =  5\r\nNoEquals line\r\n[Game A]\r\n  Gold=1234  \r\n;c\r\n[Game C]\r\nLives =77"},
      {"a hand-written table: delete a game", handWritten,
       [](GameTableTest& t) { return t.table.removeGame(t.game(0)); }, TableChange::saved,
       "; top\r\nx  =  5\r\nNoEquals line\r\n[Game B]\r\nLives =77"},
      {"a hand-written table: add a line", handWritten,
       [](GameTableTest& t) { return t.table.insertLine(t.lineOf(0, 0), "Ammo=4660"); }, TableChange::saved,
       "; top\r\nx  =  5\r\nNoEquals line\r\n[Game A]\r\n  Gold=1234  \r\nAmmo = 4660\r\n;c\r\n[Game B]\r\nLives =77"},
      {"a hand-written table: delete a line", handWritten,
       [](GameTableTest& t) { return t.table.removeLine(t.lineOf(0, 1)); }, TableChange::saved,
       "; top\r\nx  =  5\r\nNoEquals line\r\n[Game A]\r\n  Gold=1234  \r\n[Game B]\r\nLives =77"},
      {"delete a blank line", sample,
       [](GameTableTest& t) { return t.table.removeLine(t.lineOf(0, 2)); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\n; note\n[Game B]\nLives = 77\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    load(c.file);
    // Each case loads afresh, so no case sees another case's change.
    EXPECT_EQ(c.change(*this).change, c.result);
    // A null written form means the change must leave the loaded bytes as they were.
    EXPECT_EQ(test::readFile(path), c.written ? c.written : c.file);
  }
}

// Loading a path with no file succeeds as an empty table, and the first saved change creates the
// file.
TEST_F(GameTableTest, TheFirstAddedGameCreatesAMissingTable) {
  EXPECT_TRUE(table.load(path.c_str()));
  EXPECT_TRUE(table.games().empty());
  EXPECT_EQ(table.addGame(noLine, "New game").change, TableChange::saved);
  EXPECT_EQ(test::readFile(path), "[New game]\n");
}

// The windows hold ids: an id names its line through every other change,
// and a line that is gone is found gone, never another line in its place.
TEST_F(GameTableTest, IdsNameTheirLineUntilItIsGone) {
  load(sample);
  const LineId gameB = game(1);
  const LineId lives = lineOf(1, 0);
  // added.line is the id of the new header line.
  const TableEdit added = table.addGame(game(0), "Game X");
  EXPECT_EQ(table.written(added.line), "[Game X]");
  EXPECT_EQ(table.written(lives), "Lives = 77");
  // An edit returns the same id it was given.
  EXPECT_EQ(table.setLine(lives, "Lives = 78").line, lives);
  // game(0) is still Game A, since Game X went in after it; removing A and its lines leaves the
  // ids of Game B's lines valid.
  EXPECT_EQ(table.removeGame(game(0)).change, TableChange::saved);
  EXPECT_EQ(table.written(lives), "Lives = 78");
  EXPECT_EQ(table.gameName(gameB), "Game B");

  EXPECT_EQ(table.removeLine(lives).change, TableChange::saved);
  // A removed id yields a null line and empty text, and every edit on it returns none.
  EXPECT_EQ(table.line(lives), nullptr);
  EXPECT_EQ(table.written(lives), "");
  EXPECT_EQ(table.setLine(lives, "x = 1").change, TableChange::none);
  EXPECT_EQ(table.insertLine(lives, "x = 1").change, TableChange::none);
  EXPECT_EQ(table.removeLine(lives).change, TableChange::none);
  const LineId next = table.insertLine(gameB, "Lives = 1").line;
  EXPECT_NE(next, lives) << "an id is never given to another line";
  EXPECT_EQ(table.linesOf(gameB), std::vector<LineId>{next});

  // A header that becomes a key line is no game any more: its window closes.
  EXPECT_EQ(table.setLine(gameB, "B = 2").change, TableChange::saved);
  EXPECT_FALSE(table.isGame(gameB));
  EXPECT_TRUE(table.linesOf(gameB).empty());
  EXPECT_EQ(table.gameName(gameB), "");
}

// Lines of any length and bytes are kept through a load and any change:
// nothing goes through a length-limited string or a C string.
TEST_F(GameTableTest, LongLinesAndNulBytesSurviveAChange) {
  // A line of more than 100000 bytes, a value holding a NUL byte, and a comment with the bytes
  // 0x01 and 0xff.
  const std::string longLine = "Long = " + std::string(100000, 'v') + "x";
  const std::string nulLine("Nul = 1\0 2", 10);
  const std::string tail = "[G]\n" + longLine + "\n" + nulLine + "\n; \x01\xff bytes\n";
  load(tail);
  // Adding a game rewrites the whole file, so these lines also pass through the writer.
  ASSERT_EQ(table.addGame(noLine, "Other").change, TableChange::saved);
  EXPECT_EQ(test::readFile(path), tail + "[Other]\n");
  GameTable again;
  ASSERT_TRUE(again.load(path.c_str()));
  const std::vector<LineId> lines = again.linesOf(again.games().at(0));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(again.written(lines[0]).size(), longLine.size());
  // The value parsed from "Nul = 1\0 2" keeps all four bytes after "= ".
  EXPECT_EQ(*again.line(lines[1])->value, std::string("1\0 2", 4));
}

// The old file is never touched by a save that fails, whatever step fails;
// the change stays in memory and the message says both.
class FailedSaveTest : public GameTableTest {
 public:
  // Adds a game to a table whose save must fail. It then checks that the file keeps its bytes,
  // that the folder holds only the listed files, that the new header is in memory, and that the
  // not-saved message names both the path and the problem.
  void expectIntactAfterFailedAdd(const std::string& folder, const std::vector<std::string>& files) {
    const std::string before = test::readFile(path);
    const TableEdit edit = table.addGame(game(0), "Game X");
    EXPECT_EQ(edit.change, TableChange::saveFailed);
    EXPECT_EQ(test::readFile(path), before) << "the old file is untouched";
    EXPECT_EQ(strayFiles(folder, files), std::vector<std::string>{}) << "no temporary file is left";
    EXPECT_EQ(table.written(edit.line), "[Game X]") << "the change stays in memory";
    EXPECT_FALSE(table.problem().empty());
    const std::string message = tableNotSavedText(table.path(), table.problem()).c_str();
    EXPECT_NE(message.find(path), std::string::npos) << message;
    EXPECT_NE(message.find(table.problem().c_str()), std::string::npos) << message;
  }
};

// A small file system of its own, mounted for one test and unmounted
// before its folder goes.
class SmallFileSystem {
 public:
  // A 64 KiB tmpfs over the temp folder; mounting fails without privilege, leaving mounted false
  // so the test skips. folder is built before this body runs and destroyed after the destructor
  // body, which puts the unmount first.
  SmallFileSystem() { mounted = mount("brenmarrow-test", folder.path.c_str(), "tmpfs", 0, "size=64k") == 0; }
  ~SmallFileSystem() {
    if (mounted) umount(folder.path.c_str());
  }
  test::TempDir folder;
  bool mounted = false;
};

TEST_F(FailedSaveTest, AFullFileSystemLeavesTheTableIntact) {
  if (geteuid() != 0) GTEST_SKIP() << "mounting needs root; FileSizeLimit makes the same write error";
  SmallFileSystem small;
  if (!small.mounted) GTEST_SKIP() << "cannot mount a tmpfs here; FileSizeLimit makes the same write error";
  path = small.folder.file("dudiza_d.ini");
  load(sample);
  const std::string filler = small.folder.file("filler");
  // Larger than the 64 KiB file system, the filler uses up the room that is left.
  test::writeFile(filler, std::string(128 * 1024, 'x'));  // as much as fits
  expectIntactAfterFailedAdd(small.folder.path, {"dudiza_d.ini", "filler"});
  EXPECT_NE(std::string(table.problem().c_str()).find("space"), std::string::npos) << table.problem().c_str();
  // With room again, the next change writes the earlier one too.
  std::filesystem::remove(filler);
  // Index 2, because the unsaved [Game X] sits at index 1.
  EXPECT_EQ(table.removeLine(lineOf(2, 0)).change, TableChange::saved);  // Game B's only line
  EXPECT_EQ(test::readFile(path),
            "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\n; note\n\n[Game X]\n[Game B]\n");
}

// The same write error without a mount: a file size limit makes the write
// of the new copy fail as a full disk does.
TEST_F(FailedSaveTest, FileSizeLimit) {
  load(sample);
  // A 16-byte limit is below sample's size, so the new copy cannot be written in full.
  test::FileSizeLimit limit(16);
  ASSERT_TRUE(limit.ok());
  expectIntactAfterFailedAdd(dir.path, {"dudiza_d.ini"});
}

TEST_F(FailedSaveTest, AMissingFolderIsAnEmptyTableThatCannotBeSaved) {
  // A path in a missing folder still loads, as an empty table.
  EXPECT_TRUE(table.load(dir.file("no/such/dir/dudiza_d.ini").c_str()));
  EXPECT_EQ(table.addGame(noLine, "Game X").change, TableChange::saveFailed);
  // The failed add keeps its game in memory.
  EXPECT_EQ(table.games().size(), 1u);
  EXPECT_FALSE(table.problem().empty());
}

// A link is never written through: its target keeps its bytes and the
// link stays a link.
TEST_F(FailedSaveTest, ASymbolicLinkIsRefused) {
  const std::string target = dir.file("elsewhere.ini");
  test::writeFile(target, sample);
  ASSERT_EQ(symlink(target.c_str(), path.c_str()), 0);
  ASSERT_TRUE(table.load(path.c_str()));
  EXPECT_EQ(table.games().size(), 2u) << "a link is read";
  // The save refuses the link, so the target keeps sample's bytes.
  EXPECT_EQ(table.removeGame(game(0)).change, TableChange::saveFailed);
  EXPECT_EQ(test::readFile(target), sample);
  struct stat st {};
  ASSERT_EQ(lstat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_STREQ(table.problem().c_str(), lngText(txt::gameTableIsLink));
}

// A table that exists but cannot be read is never replaced by the few
// lines this run added.
TEST_F(FailedSaveTest, AnUnreadableTableIsNeverReplaced) {
  ASSERT_TRUE(std::filesystem::create_directory(path));
  // A folder at the path fails to load with a nonzero readError, and the table then refuses to
  // save over it.
  EXPECT_FALSE(table.load(path.c_str()));
  EXPECT_NE(table.readError(), 0);
  EXPECT_EQ(table.addGame(noLine, "Game X").change, TableChange::saveFailed);
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_NE(std::string(table.problem().c_str()).find("could not be read"), std::string::npos);
}

// Traced: only decimal digits are taken, with leading zeros dropped (0007 gives 7), up to
// 2147483647. 2147483648, a sign, trailing text or a 0x prefix give notAnOffset quoting the value.
// A line with no "=", a comment, a header or an empty line gives noOffset. A quoted value longer
// than 40 characters is cut to its first 40 followed by "...".
TEST(PutOffsetTest, OnlyADecimalOffsetThatFitsIsPut) {
  ASSERT_TRUE(loadEnglish());
  const std::string noOffset = lngText(txt::putLineHasNoOffset);
  const auto notAnOffset = [](const char* value) {
    return std::string(XStr::format(lngStr(txt::putValueNotAnOffset), value).c_str());
  };
  const struct {
    const char* line;
    const char* offset;  // null: nothing to put
    std::string whyNot;
  } cases[] = {
      {"Gold = 1234", "1234", ""},
      {"Zero = 0", "0", ""},
      {"Ten = 1500000000", "1500000000", ""},
      {"Max = 2147483647", "2147483647", ""},
      {"Lead = 0007", "7", ""},
      {"Big = 4294967396", nullptr, notAnOffset("4294967396")},
      {"Over = 2147483648", nullptr, notAnOffset("2147483648")},
      {"Neg = -20", nullptr, notAnOffset("-20")},
      {"Gold = 12 coins", nullptr, notAnOffset("12 coins")},
      {"Hex = 0x10", nullptr, notAnOffset("0x10")},
      {"Name = abc", nullptr, notAnOffset("abc")},
      {"Gold", nullptr, noOffset},
      {"; note", nullptr, noOffset},
      {"[Game A]", nullptr, noOffset},
      {"", nullptr, noOffset},
      {"Long = 1234567890123456789012345678901234567890123456789",
       nullptr, notAnOffset("1234567890123456789012345678901234567890...")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const PutOffset put = putOffsetOf(IniNode{c.line});
    ASSERT_EQ(put.offsetText.has_value(), c.offset != nullptr);
    if (c.offset) {
      EXPECT_STREQ(put.offsetText->c_str(), c.offset);
    }
    EXPECT_EQ(put.whyNot.c_str(), c.whyNot);
  }
  // A value with control bytes is quoted on one line.
  const PutOffset nul = putOffsetOf(IniNode{std::string("Nul = 1\0 2\x1b", 11)});
  EXPECT_EQ(nul.whyNot.c_str(), notAnOffset("1? 2?"));
}

TEST(OffsetLineOfferTest, OffersTheOffsetForTheLabelToBeTypedInFront) {
  // The offer begins with "= ", so a label typed in front of it makes a key line, as the IniNode
  // check shows.
  EXPECT_EQ(offsetLineOffer(4660), "= 4660");
  EXPECT_EQ(offsetLineOffer(2147483647), "= 2147483647");
  const IniNode typed{"Gold " + offsetLineOffer(4660)};
  EXPECT_EQ(typed.toString(), "Gold = 4660");
}

// Room counts characters, not bytes: the UTF-8 text of 11 bytes and 9 characters fits a room of 9
// but not 8. A NUL, a tab, a 0xff byte, a lead byte at the end, or a lead byte without a
// continuation byte never fits.
TEST(FitsRequestLineTest, OnlyTextsTheRequestShowsUnchangedAreOffered) {
  const struct {
    std::string text;
    int room;
    bool fits;
  } cases[] = {
      {"Gold = 1234", 200, true},
      {"", 200, true},
      {std::string(200, 'a'), 200, true},
      {std::string(201, 'a'), 200, false},
      {"Gr\xc3\xb6\xc3\x9f" "e = 1", 9, true},  // 9 characters in 11 bytes
      {"Gr\xc3\xb6\xc3\x9f" "e = 1", 8, false},
      {std::string("a\0b", 3), 200, false},
      {"tab\there", 200, false},
      {"bad \xff byte", 200, false},
      {"cut \xc3", 200, false},
      {"no \xc3 continuation", 200, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(fitsRequestLine(c.text, c.room), c.fits);
  }
}

}  // namespace
}  // namespace brenmarrow
