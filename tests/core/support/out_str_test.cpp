/*
 * Checks the language table: load reads a file into entries numbered from its first line, so entry
 * 1 is the second line, and count() includes one empty entry after the last. Lines starting with
 * "//" are skipped, backslash escapes are resolved, and the lines between "[" and "]" join into
 * one entry. Lookups of 0, negative numbers or numbers past the end stop the program, and a failed
 * load leaves the earlier table in place.
 */
#include "core/support/out_str.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

class OutStrTest : public testing::Test {
 protected:
  // Loads the given file text into a fresh table; returns the entries 1..count-1.
  std::string load(const std::string& text, const std::string& name = "t.lng") {
    // Written in binary, so "\r\n" reaches the loader unchanged.
    std::ofstream(dir.file(name), std::ios::binary) << text;
    return table.load(XStr(dir.file(name).c_str())) ? "loaded" : "failed";
  }
  std::string text(int no) { return table.entry(no).c_str(); }

  test::TempDir dir;
  OutStr table;
};

TEST_F(OutStrTest, EntriesAreNumberedInFileOrderWithATrailingEmptyOne) {
  // With or without a final newline, or with "\r\n", the file gives the same four entries: three
  // lines plus the empty one.
  for (const char* file : {"zero\none\ntwo\n", "zero\none\ntwo", "zero\r\none\r\ntwo\r\n"}) {
    ASSERT_EQ(load(file), "loaded");
    EXPECT_EQ(table.count(), 4) << file;
    EXPECT_EQ(text(1), "one");
    EXPECT_EQ(text(2), "two");
    EXPECT_EQ(text(3), "");
  }
}

TEST_F(OutStrTest, LinesAndEscapes) {
  // "\s" is a space, "\0" ends the entry, "\\" is a backslash and "\n" a newline. A trailing or
  // unknown backslash is dropped. Only a "//" at the very start marks a comment.
  const struct { const char* line; const char* entry; } cases[] = {
      {"a\\sb", "a b"},   {"x\\0yz", "x"},     {"c:\\\\dir", "c:\\dir"}, {"abc\\", "abc"},
      {"a\\qb", "aqb"},   {"one\\ntwo", "one\ntwo"}, {" //note", " //note"}, {"\\[", "["},
      {"\\]", "]"},       {"", ""},            {"100%", "100%"}};
  for (const auto& c : cases) {
    ASSERT_EQ(load(std::string("head\n//comment\n") + c.line + "\n"), "loaded");
    EXPECT_EQ(text(1), c.entry) << c.line;
  }
}

TEST_F(OutStrTest, Blocks) {
  // Lines in a block are joined with nothing between them; "\n" adds the newline. A block left
  // open ends at the end of the file. In the first case the count is 4: head, block, "after" and
  // the empty entry.
  const struct { const char* file; const char* entry; int count; } cases[] = {
      {"h\n[\nfirst\\n\nsecond\n]\nafter\n", "first\nsecond", 4},
      {"h\n[\na\n\\]\nb\n]\n", "a]b", 3},
      {"h\n[\n\\[\n[\n//skipped\n]\n", "[[", 3},
      {"h\n[\nopen at the end\n", "open at the end", 2},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(load(c.file), "loaded");
    EXPECT_EQ(text(1), c.entry) << c.file;
    EXPECT_EQ(table.count(), c.count) << c.file;
  }
}

TEST_F(OutStrTest, EmptyFileHasOneEntryAndEveryLookupFails) {
  ASSERT_EQ(load(""), "loaded");
  EXPECT_EQ(table.count(), 1);
  // An empty file still has entry 0, so entry 1 fails the check against the count.
  EXPECT_EXIT(table.entry(1), testing::ExitedWithCode(3), "Assertion failed: no<pos,");
}

TEST_F(OutStrTest, PathWithoutDotGetsTheExtension) {
  std::ofstream(dir.file("english.lng")) << "h\nyes\n";
  // The temporary directory's name holds no dot, so ".lng" is appended.
  ASSERT_EQ(XStr(dir.path.c_str()).contains(XStr(".")), 0);
  EXPECT_EQ(table.load(XStr(dir.file("english").c_str())), 1);
  EXPECT_EQ(text(1), "yes");
}

TEST_F(OutStrTest, FailedLoadKeepsTheEarlierTexts) {
  ASSERT_EQ(load("h\nfirst\n"), "loaded");
  // A failed load returns 0 and keeps "first". A later good load replaces the table.
  EXPECT_EQ(table.load(XStr(dir.file("missing.lng").c_str())), 0);
  EXPECT_EQ(text(1), "first");
  ASSERT_EQ(load("h\nsecond\n", "other.lng"), "loaded");
  EXPECT_EQ(text(1), "second");
}

TEST_F(OutStrTest, ManyEntriesGrowTheTable) {
  std::string file = "h\n";
  for (int i = 1; i <= 250; ++i) file += "t" + std::to_string(i) + "\n";
  ASSERT_EQ(load(file), "loaded");
  // 250 lines plus the head and the trailing empty entry give 252.
  EXPECT_EQ(table.count(), 252);
  EXPECT_EQ(text(250), "t250");
}

TEST_F(OutStrTest, LookupOfZeroOrNegativeStops) {
  ASSERT_EQ(load("h\none\n"), "loaded");
  // Zero and negative numbers are caught by separate checks.
  EXPECT_EXIT(table.entry(0), testing::ExitedWithCode(3), "Assertion failed: no!=0,");
  EXPECT_EXIT(table.entry(-2), testing::ExitedWithCode(3), "Assertion failed: no>0,");
}

}  // namespace
}  // namespace brenmarrow
