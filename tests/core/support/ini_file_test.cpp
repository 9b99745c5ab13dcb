/*
 * Checks the settings file code: each line becomes an IniNode parsed into name, value and section
 * or comment flags, and an IniFile holds the lines linked through next from head. get and getBool
 * scan from a start node and stop at a section header, nextSection moves between headers, and
 * insertAfter, remove and prev edit the list. save writes the lines back byte for byte through a
 * replacement that keeps the mode and refuses links, and load reports a failure through loadError
 * with an empty list.
 */
#include "core/support/ini_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

TEST(IniNodeTest, ParsesEachKindOfLine) {
  // A nullptr name or value means the node has none. written is the normalised form that toString
  // gives back.
  const struct { const char* line; const char* name; const char* value; int section, comment; const char* written; } cases[] = {
      {"  LngFile =  german.lng  ", "LngFile", "german.lng", 0, 0, "LngFile = german.lng"},
      {"Key", "Key", nullptr, 0, 0, "Key = "},
      {"Key =", "Key", nullptr, 0, 0, "Key = "},
      {"=5", "", "5", 0, 0, " = 5"},
      {"a = b = c", "a", "b = c", 0, 0, "a = b = c"},
      {"[Game 1]", "Game 1", nullptr, 1, 0, "[Game 1]"},
      {"[ x ]", " x ", nullptr, 1, 0, "[ x ]"},
      {"[abc", "abc", nullptr, 1, 0, "[abc]"},
      {"[a]b", "a", nullptr, 1, 0, "[a]"},
      {"; note ] here", " note ] here", nullptr, 0, 1, "; note ] here"},
      {";tight", "tight", nullptr, 0, 1, ";tight"},
      {"", nullptr, nullptr, 0, 0, ""},
      {"   \t ", nullptr, nullptr, 0, 0, ""},
  };
  for (const auto& c : cases) {
    IniNode node{c.line};
    SCOPED_TRACE(c.line);
    // Turns nullptr into nullopt, so the node's optional fields compare directly.
    const auto text = [](const char* s) { return s ? std::optional<std::string>(s) : std::nullopt; };
    EXPECT_EQ(node.name, text(c.name));
    EXPECT_EQ(node.value, text(c.value));
    EXPECT_EQ(node.isSection, c.section);
    EXPECT_EQ(node.isComment, c.comment);
    // "[abc" gains its closing bracket, "[a]b" loses what follows "]", and "Key" is written "Key =
    // ".
    EXPECT_EQ(node.toString(), c.written);
  }
}

TEST(IniNodeTest, ReparsingReplacesTheLine) {
  IniNode node{"[Section]"};
  // A second parse replaces every field, so the section flag is cleared.
  node.parse("Gold = 1234");
  EXPECT_EQ(node.isSection, 0);
  EXPECT_EQ(node.name, "Gold");
  EXPECT_EQ(node.value, "1234");
}

TEST(KeyEqualsTest, IgnoresCaseAndSurroundingBlanks) {
  EXPECT_TRUE(keyEquals("LngFile", "lngfile"));
  EXPECT_TRUE(keyEquals("  LngFile  ", "LNGFILE"));
  EXPECT_FALSE(keyEquals("LngFile", "LngFiles"));
  EXPECT_FALSE(keyEquals("Lng File", "LngFile"));
  // Two blank strings are equal, as both are the empty key.
  EXPECT_TRUE(keyEquals("", "  "));
}

class IniFileTest : public testing::Test {
 protected:
  test::TempDir dir;
  std::string path = dir.file("settings.ini");
};

// The "\r" ending the first line is not part of the value "1". A key inside [Game] is not found by
// a lookup from the start.
TEST_F(IniFileTest, LookupsStopAtTheFirstSection) {
  test::writeFile(path, "Top = 1\r\n; comment\n\n[Game]\nInside = 2\n");
  IniFile ini{XStr(path.c_str())};
  EXPECT_STREQ(ini.get(XStr("top")).c_str(), "1");
  EXPECT_STREQ(ini.get(XStr("Inside")).c_str(), "");
  IniNode* section = ini.nextSection();
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(section->name, "Game");
  EXPECT_STREQ(ini.get(XStr("Inside"), section->next).c_str(), "2");
  // A lookup starting on a header stops at once, so the search must start at the line after it.
  EXPECT_STREQ(ini.get(XStr("Inside"), section).c_str(), "") << "the start line itself is a header";
  EXPECT_EQ(ini.nextSection(section->next), nullptr);
}

TEST_F(IniFileTest, BooleanWords) {
  // 7 is the default returned for words that are neither a yes nor a no, including the empty
  // value. A missing file returns the default given.
  const struct { const char* value; int16_t expected; } cases[] = {
      {"YES", 1}, {"y", 1}, {"T", 1}, {"1", 1}, {"true", 1}, {"No", 0}, {"F", 0},
      {"0", 0},   {"n", 0}, {"false", 0}, {"on", 7}, {"ja", 7}, {"", 7}};
  for (const auto& c : cases) {
    test::writeFile(path, std::string("Flag = ") + c.value + "\n");
    IniFile ini{XStr(path.c_str())};
    EXPECT_EQ(ini.getBool(XStr("flag"), 7), c.expected) << c.value;
  }
  IniFile missing{XStr(dir.file("none.ini").c_str())};
  EXPECT_EQ(missing.getBool(XStr("flag"), 1), 1);
}

// Mixed line endings, a blank line, keys without value and a last line without newline are all
// written back exactly. Repeated saves then change nothing.
TEST_F(IniFileTest, RoundTripKeepsEveryLineAsItWasRead) {
  const std::string text = "  a=1\r\n;  spaced comment\n\n[G]\nkey\n=5\nlast = x";
  test::writeFile(path, text);
  IniFile ini{XStr(path.c_str())};
  ASSERT_TRUE(ini.save(ini.path));
  const std::string once = test::readFile(path);
  EXPECT_EQ(once, text);
  for (int i = 0; i < 3; ++i) {
    IniFile again{XStr(path.c_str())};
    ASSERT_TRUE(again.save(again.path));
  }
  EXPECT_EQ(test::readFile(path), once);
}

TEST_F(IniFileTest, LongLinesStayWhole) {
  std::string value(5000, 'v');
  test::writeFile(path, "Key = " + value + "\nNext = 1\n");
  IniFile ini{XStr(path.c_str())};
  EXPECT_EQ(ini.get(XStr("Key")).size(), 5000);
  EXPECT_STREQ(ini.get(XStr("Next")).c_str(), "1");
}

// What is read is written back whole: no length limit, any byte value.
TEST_F(IniFileTest, EveryByteOfEveryLineIsKept) {
  // sizeof minus 1 drops only the literal's own terminating NUL, so the NULs inside the lines
  // reach the file.
  const char nul[] = "Nul = 1\0 2\n";
  const char binary[] = "\0key\x01 = \xff\xfe\n";
  const std::string bytes = "[" + std::string(100000, 'n') + "]\n" + std::string(nul, sizeof nul - 1) +
                            std::string(binary, sizeof binary - 1) + ";\x7f\x1b[2J\n";
  test::writeFile(path, bytes);
  IniFile ini{XStr(path.c_str())};
  ASSERT_NE(ini.head, nullptr);
  EXPECT_EQ(ini.head->name->size(), 100000u);
  // The value is compared as four bytes, so the NUL inside it counts.
  EXPECT_EQ(*ini.head->next->value, std::string("1\0 2", 4));
  ASSERT_TRUE(ini.save(ini.path));
  EXPECT_TRUE(test::readFile(path) == bytes) << "the bytes changed";
}

TEST_F(IniFileTest, SaveReplacesTheFileKeepingItsModeAndNeverWritesThroughALink) {
  test::writeFile(path, "a = 1\n");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  IniFile ini{XStr(path.c_str())};
  // insertAfter head puts "b = 2" second. The saved file keeps mode 0640.
  ini.insertAfter("b = 2", ini.head);
  XStr why;
  ASSERT_TRUE(ini.save(ini.path, &why)) << why.c_str();
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(test::readFile(path), "a = 1\nb = 2\n");

  const std::string link = dir.file("link.ini");
  ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
  // Saving through a symbolic link is refused with a reason, and the linked file keeps its bytes.
  EXPECT_FALSE(ini.save(XStr(link.c_str()), &why));
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(test::readFile(path), "a = 1\nb = 2\n");
}

// A missing file loads as 0 with ENOENT, and a folder loads as 0 with an empty list. A later good
// load on the same object returns 1 and clears the error.
TEST_F(IniFileTest, AFileThatCannotBeReadLoadsEmptyAndSaysWhy) {
  IniFile missing;
  EXPECT_EQ(missing.load(XStr(dir.file("none.ini").c_str())), 0);
  EXPECT_EQ(missing.loadError(), ENOENT);
  IniFile folder;
  EXPECT_EQ(folder.load(XStr(dir.path.c_str())), 0);
  EXPECT_EQ(folder.head, nullptr);
  EXPECT_NE(folder.loadError(), 0);
  test::writeFile(path, "a = 1\n");
  EXPECT_EQ(folder.load(XStr(path.c_str())), 1);
  EXPECT_EQ(folder.loadError(), 0);
}

// insertAfter nullptr puts a line at the head. prev gives null for the head and for null, and
// removing the head makes its successor the head.
TEST_F(IniFileTest, EditingTheList) {
  test::writeFile(path, "a = 1\nb = 2\n");
  IniFile ini{XStr(path.c_str())};
  ini.insertAfter("[First]", nullptr);
  EXPECT_EQ(ini.head->name, "First");
  EXPECT_STREQ(ini.get(XStr("a"), ini.head->next).c_str(), "1");
  IniNode* b = ini.head->next->next;
  EXPECT_EQ(ini.prev(b), ini.head->next);
  EXPECT_EQ(ini.prev(ini.head), nullptr);
  EXPECT_EQ(ini.prev(nullptr), nullptr);
  ini.remove(ini.head);
  EXPECT_EQ(ini.head->name, "a");
  ini.insertAfter("c = 3", b);
  ASSERT_TRUE(ini.save(ini.path));
  EXPECT_EQ(test::readFile(path), "a = 1\nb = 2\nc = 3\n");
}

// The path is kept even when loading fails, so save can create the file there.
TEST_F(IniFileTest, MissingFileLoadsEmptyAndSaveCreatesIt) {
  IniFile ini;
  EXPECT_EQ(ini.load(XStr(path.c_str())), 0);
  EXPECT_EQ(ini.head, nullptr);
  EXPECT_STREQ(ini.path.c_str(), path.c_str());
  ini.insertAfter("k = v", nullptr);
  EXPECT_TRUE(ini.save(ini.path));
  EXPECT_EQ(test::readFile(path), "k = v\n");
}

TEST_F(IniFileTest, SaveReportsAFileThatCannotBeCreated) {
  IniFile ini;
  ini.insertAfter("k = v", nullptr);
  // save does not create missing folders.
  EXPECT_FALSE(ini.save(XStr(dir.file("no/such/dir/x.ini").c_str())));
}

TEST_F(IniFileTest, RemovingALineNotInTheListStops) {
  IniFile ini;
  ini.insertAfter("k = v", nullptr);
  IniNode stranger{"x = y"};
  // Removing a node that is not in the list, or null, stops the program with exit code 3.
  EXPECT_EXIT(ini.remove(&stranger), testing::ExitedWithCode(3), "Assertion failed: p,");
  EXPECT_EXIT(ini.remove(nullptr), testing::ExitedWithCode(3), "Assertion failed: node,");
}

}  // namespace
}  // namespace brenmarrow
