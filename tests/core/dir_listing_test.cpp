// The file-open dialog's listing and path resolution.
#include "core/dir_listing.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <vector>

namespace brenmarrow {
namespace {

// The cases show that resolvePath joins relative text onto the directory and takes absolute text
// as it stands. It collapses "//" and ".", and applies "..", which stops at the root: "/" plus
// "../.." stays "/". A trailing slash is dropped, so "sub/" gives "/home/u/sub".
TEST(DirListing, ResolvesTypedTextAgainstTheDirectory) {
  struct Case { const char* dir; const char* text; const char* path; };
  const Case cases[] = {
      {"/home/u", "a.sav", "/home/u/a.sav"},
      {"/home/u", "../v/b.sav", "/home/v/b.sav"},
      {"/home/u", "/tmp//x/./y", "/tmp/x/y"},
      {"/home/u", "..", "/home"},
      {"/", "../..", "/"},
      {"/home/u", "sub/", "/home/u/sub"},
  };
  // All cases run in one test, so dir and text are streamed into the failure message to tell which
  // case failed.
  for (const Case& c : cases) EXPECT_EQ(resolvePath(c.dir, c.text), c.path) << c.dir << " + " << c.text;
}

// directoryPart of a file directly under the root is "/" rather than an empty string. Both "*" and
// "?" count as wildcards.
TEST(DirListing, SplitsPathsAndSpotsWildcards) {
  EXPECT_EQ(directoryPart("/home/u/a.sav"), "/home/u");
  EXPECT_EQ(directoryPart("/a.sav"), "/");
  EXPECT_EQ(namePart("/home/u/a.sav"), "a.sav");
  EXPECT_TRUE(hasWildcard("*.*"));
  EXPECT_TRUE(hasWildcard("save?.dat"));
  EXPECT_FALSE(hasWildcard("save.dat"));
}

// Each test gets a fresh temporary directory holding five files and a subdirectory "saves". One
// file name starts with a dot and one, "savegame", has no dot.
class DirListingFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the six X characters in place, so the template must be a writable array
    // rather than a literal. dir is taken from it only after the call succeeds.
    char tmpl[] = "/tmp/bm-listing.XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir = tmpl;
    // The files are created out of name order, so it is the listing's own sorting that puts a.sav
    // before b.sav.
    for (const char* f : {"b.sav", "a.sav", "notes.txt", ".hidden.sav", "savegame"}) {
      std::FILE* out = std::fopen((dir + "/" + f).c_str(), "w");
      ASSERT_NE(out, nullptr);
      std::fclose(out);
    }
    ASSERT_EQ(::mkdir((dir + "/saves").c_str(), 0700), 0);
  }
  // The whole tree is removed through the shell; the single quotes keep the path as one argument.
  void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
  std::string dir;
};

// Each expected list starts with "..", then "saves" whatever the wildcard, then the matching files
// in name order. ".hidden.sav" never appears, and "*.*" and "*" both list "savegame".
TEST_F(DirListingFiles, ListsDirectoriesFirstThenMatchingFiles) {
  struct Case { const char* wildcard; std::vector<std::string> names; };
  const Case cases[] = {
      {"*.sav", {"..", "saves", "a.sav", "b.sav"}},
      {"*.*", {"..", "saves", "a.sav", "b.sav", "notes.txt", "savegame"}},
      {"*", {"..", "saves", "a.sav", "b.sav", "notes.txt", "savegame"}},
      {"save*.*", {"..", "saves", "savegame"}},
      {"*.none", {"..", "saves"}},
  };
  for (const Case& c : cases) {
    std::vector<DirEntry> entries;
    ASSERT_TRUE(listDirectory(dir, c.wildcard, entries)) << c.wildcard;
    std::vector<std::string> names;
    for (const DirEntry& e : entries) names.push_back(e.name);
    EXPECT_EQ(names, c.names) << "wildcard " << c.wildcard;
    // Index 1 is "saves" in every case, so this checks that the listing flags it as a directory.
    // Every list here holds at least ".." and "saves", so the index exists.
    EXPECT_TRUE(entries[1].directory) << c.wildcard;
  }
  EXPECT_TRUE(isDirectory(dir + "/saves"));
  EXPECT_FALSE(isDirectory(dir + "/a.sav"));
}

// "*.*" and "save.*" accept a name with no dot at all, such as "savegame" and "save". A name
// starting with a dot never matches "*.*", and ".*" does not match "x".
TEST(DirListing, AnyExtensionAlsoMatchesNamesWithoutADot) {
  struct Case { const char* wildcard; const char* name; bool matches; };
  const Case cases[] = {
      {"*.*", "savegame", true},   {"*.*", "a.sav", true},        {"*.*", ".hidden", false},
      {"*.*", ".hidden.sav", false}, {"save.*", "save", true},    {"save.*", "save.1", true},
      {"save.*", "saves", false},  {"*.sav", "savegame", false},  {"*.sav", "a.sav", true},
      {"a?.*", "ab", true},        {"*.s*", "savegame", false},   {".*", "x", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(matchesWildcard(c.wildcard, c.name), c.matches) << c.wildcard << " against " << c.name;
}

TEST_F(DirListingFiles, AMissingDirectoryCannotBeListed) {
  // Starting with a stale entry shows that listDirectory empties the output even when it fails.
  std::vector<DirEntry> entries{{"stale", false}};
  EXPECT_FALSE(listDirectory(dir + "/missing", "*.*", entries));
  EXPECT_TRUE(entries.empty());
}

}  // namespace
}  // namespace brenmarrow
