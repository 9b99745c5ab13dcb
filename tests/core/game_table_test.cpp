#include "core/game_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

std::vector<std::string> rows(PtrArray& nodes) {
  std::vector<std::string> texts;
  for (int i = 0; i < nodes.count(); ++i) texts.emplace_back(static_cast<IniNode*>(*nodes.at(i))->toString().c_str());
  return texts;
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

class GameTableTest : public ::testing::Test {
 public:  // the change table's lambdas reach in
  void load(const std::string& text) {
    test::writeFile(path, text);
    ini.load(path.c_str());
  }
  IniNode* game(int index) { return headerAt(ini, index); }
  // The n-th line after a game's header.
  IniNode* lineOf(int gameIndex, int n) {
    IniNode* line = game(gameIndex);
    for (int i = 0; i <= n; ++i) line = line->next;
    return line;
  }

  test::TempDir dir;
  std::string path = dir.file("dudiza_d.ini");
  IniFile ini;
};

TEST_F(GameTableTest, ListsGamesAndTheirLinesButNoLineBeforeTheFirstHeader) {
  const struct {
    const char* file;
    std::vector<std::string> games;
    int widestGame;
    std::vector<std::vector<std::string>> lines;  // per game
    std::vector<int> widestLine;
  } cases[] = {
      {sample, {"[Game A]", "[Game B]"}, 6, {{"Gold = 1234", "; note", ""}, {"Lives = 77"}}, {5, 5}},
      {"", {}, 0, {}, {}},
      {"Top = 1\n; only lines before any header\n", {}, 0, {}, {}},
      {"[Empty]\n[Longer name]\nKey\n", {"[Empty]", "[Longer name]"}, 11, {{}, {"Key = "}}, {0, 3}},
      {"[]\n=5\n", {"[]"}, 0, {{" = 5"}}, {0}},
      {"; a header as the last line\n[Last]\n", {"[Last]"}, 4, {{}}, {0}},
      {"[A]\nx = 1\n[B]\n", {"[A]", "[B]"}, 1, {{"x = 1"}, {}}, {1, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    load(c.file);
    PtrArray nodes;
    EXPECT_EQ(collectGames(ini, nodes), c.widestGame);
    EXPECT_EQ(rows(nodes), c.games);
    for (std::size_t g = 0; g < c.lines.size(); ++g) {
      PtrArray lines;
      EXPECT_EQ(collectGameLines(static_cast<IniNode*>(*nodes.at(static_cast<int>(g))), lines), c.widestLine[g]);
      EXPECT_EQ(rows(lines), c.lines[g]) << "game " << g;
    }
  }
}

TEST_F(GameTableTest, EveryChangeWritesTheWholeFileAtOnce) {
  using Change = std::function<TableChange(GameTableTest&)>;
  const struct {
    const char* what;
    const char* file;
    Change change;
    TableChange result;
    const char* written;  // null: the file keeps its bytes
  } cases[] = {
      {"add a game after the focused game's last line", sample,
       [](GameTableTest& t) { return addGame(t.ini, t.game(0), "Game X"); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\n; note\n\n[Game X]\n[Game B]\nLives = 77\n"},
      {"add a game after the last game", sample,
       [](GameTableTest& t) { return addGame(t.ini, t.game(1), "Game X"); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\n; note\n\n[Game B]\nLives = 77\n[Game X]\n"},
      {"without a game the new one goes after the lines before any header", "; top\nKey = 1\n",
       [](GameTableTest& t) { return addGame(t.ini, nullptr, "First"); }, TableChange::saved,
       "; top\nKey = 1\n[First]\n"},
      {"add a game after a game that ends the file", "[Game A]\n",
       [](GameTableTest& t) { return addGame(t.ini, t.game(0), "Game X"); }, TableChange::saved,
       "[Game A]\n[Game X]\n"},
      {"add a game to an empty table", "",
       [](GameTableTest& t) { return addGame(t.ini, nullptr, "First"); }, TableChange::saved, "[First]\n"},
      {"an empty name changes nothing", sample,
       [](GameTableTest& t) { return addGame(t.ini, t.game(0), ""); }, TableChange::none, nullptr},
      {"delete a game with its lines, comments and blank lines", sample,
       [](GameTableTest& t) { return removeGame(t.ini, t.game(0)); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game B]\nLives = 77\n"},
      {"delete the last game", sample,
       [](GameTableTest& t) { return removeGame(t.ini, t.game(1)); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\n; note\n\n"},
      {"edit a header", sample,
       [](GameTableTest& t) { return setLine(t.ini, t.game(1), "[Game C]"); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\n; note\n\n[Game C]\nLives = 77\n"},
      {"an edited header may become a key line", sample,
       [](GameTableTest& t) { return setLine(t.ini, t.game(1), "Bonus=3"); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\n; note\n\nBonus = 3\nLives = 77\n"},
      {"an empty edit changes nothing", sample,
       [](GameTableTest& t) { return setLine(t.ini, t.lineOf(0, 0), ""); }, TableChange::none, nullptr},
      {"add a line after the focused line", sample,
       [](GameTableTest& t) { return insertLine(t.ini, t.lineOf(0, 0), "Ammo = 4660"); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\nAmmo = 4660\n; note\n\n[Game B]\nLives = 77\n"},
      {"add a line right after the header of an empty game", "[Empty]\n[Next]\n",
       [](GameTableTest& t) { return insertLine(t.ini, t.game(0), "  Gold=  12 "); }, TableChange::saved,
       "[Empty]\nGold = 12\n[Next]\n"},
      {"edit a line", sample,
       [](GameTableTest& t) { return setLine(t.ini, t.lineOf(0, 1), ";changed"); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\n;changed\n\n[Game B]\nLives = 77\n"},
      {"delete a line", sample,
       [](GameTableTest& t) { return removeLine(t.ini, t.lineOf(1, 0)); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\n; note\n\n[Game B]\n"},
      {"delete a blank line", sample,
       [](GameTableTest& t) { return removeLine(t.ini, t.lineOf(0, 2)); }, TableChange::saved,
       "; the game table\nOrphan = 5\n\n[Game A]\nGold = 1234\n; note\n[Game B]\nLives = 77\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    load(c.file);
    EXPECT_EQ(c.change(*this), c.result);
    EXPECT_EQ(test::readFile(path), c.written ? c.written : c.file);
  }
}

TEST_F(GameTableTest, TheFirstAddedGameCreatesAMissingTable) {
  EXPECT_EQ(ini.load(path.c_str()), 0);
  EXPECT_EQ(addGame(ini, nullptr, "New game"), TableChange::saved);
  EXPECT_EQ(test::readFile(path), "[New game]\n");
}

TEST_F(GameTableTest, AFailedWriteIsReportedAndTheChangeStaysInMemory) {
  load(sample);
  ini.path = dir.file("no/such/dir/dudiza_d.ini").c_str();
  EXPECT_EQ(removeLine(ini, lineOf(1, 0)), TableChange::saveFailed);
  PtrArray lines;
  collectGameLines(game(1), lines);
  EXPECT_EQ(lines.count(), 0);
  EXPECT_EQ(test::readFile(path), sample);
  EXPECT_NE(std::string(tableNotSavedText(ini.path).c_str()).find("no/such/dir/dudiza_d.ini"), std::string::npos);
}

TEST_F(GameTableTest, HeadersAreFoundAgainByPosition) {
  load(sample);
  EXPECT_EQ(headerIndex(ini, game(0)), 0);
  EXPECT_EQ(headerIndex(ini, game(1)), 1);
  EXPECT_EQ(headerIndex(ini, ini.head), -1);
  EXPECT_EQ(headerIndex(ini, nullptr), -1);
  EXPECT_EQ(headerIndex(ini, lineOf(1, 0)), -1);  // the last line
  EXPECT_EQ(headerAt(ini, 2), nullptr);
  EXPECT_EQ(headerAt(ini, -1), nullptr);
  EXPECT_EQ(lastLineOfGame(game(0)), lineOf(0, 2));
  EXPECT_EQ(lastLineOfGame(game(1))->next, nullptr);
}

TEST(PutOffsetTextTest, OnlyANonZeroDecimalValueThatFitsTheFieldIsPut) {
  const struct {
    const char* line;
    const char* offset;  // null: nothing to put
  } cases[] = {
      {"Gold = 1234", "1234"},  {"Gold = -20", "-20"},        {"Gold = 0", nullptr},
      {"; note", nullptr},      {"Name = abc", nullptr},      {"Gold", nullptr},
      {"[Game A]", nullptr},    {"", nullptr},                {"Gold = 12 coins", "12"},
      {"Max = 999999999", "999999999"}, {"Far = 1000000000", "1000000000"}, {"Neg = -12345678", "-12345678"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const IniNode node{c.line};
    const auto offset = putOffsetText(node);
    ASSERT_EQ(offset.has_value(), c.offset != nullptr);
    if (c.offset) {
      EXPECT_STREQ(offset->c_str(), c.offset);
    }
  }
}

TEST(OffsetLineOfferTest, OffersTheOffsetForTheLabelToBeTypedInFront) {
  EXPECT_STREQ(offsetLineOffer(4660).c_str(), "= 4660");
  EXPECT_STREQ(offsetLineOffer(-1).c_str(), "= -1");
  const IniNode typed{"Gold " + offsetLineOffer(4660)};
  EXPECT_STREQ(typed.toString().c_str(), "Gold = 4660");
}

}  // namespace
}  // namespace brenmarrow
