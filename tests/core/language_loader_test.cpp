// The program's texts: built in, replaced by a language file's only where
// its placeholders take what the program passes.
#include "core/language_loader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <fstream>
#include <string>
#include <vector>

#include "core/fake_frontend.h"
#include "core/support/out_str.h"
#include "core/support/texts.h"
#include "support/logged_text.h"
#include "support/temp_dir.h"

namespace brenmarrow {
namespace {

using test::textf;

// SetUp loads English and keeps its texts by number, with an empty entry at 0. So english[no] is
// text no, and english.size() equals lang.count(). TearDown loads English again, so a test's
// language does not reach the next test.
class LanguageLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::loadEnglish());
    for (int no = 1; no < lang.count(); ++no) english.push_back(lngText(no));
    english.insert(english.begin(), std::string());
  }
  void TearDown() override { test::loadEnglish(); }

  // A language file in folder whose texts are "own N", with the given ones
  // in their place, up to text last.
  void writeFile(const std::string& folder, std::map<int, std::string> texts, int last) {
    std::filesystem::create_directories(folder);
    std::ofstream out(folder + "/english.lng");
    out << "heading\n// a comment\n";
    // A text with placeholders keeps the English one, which takes the same.
    for (int no = 1; no <= last; ++no) {
      const bool plain = english[no].find('%') == std::string::npos;
      out << (texts.count(no) ? texts[no] : plain ? "own " + std::to_string(no) : escaped(english[no])) << "\n";
    }
  }
  // A text as a line of a language file.
  static std::string escaped(const std::string& text) {
    std::string line;
    for (char c : text) line += c == '\n' ? std::string("\\n") : c == '\\' ? std::string("\\\\") : std::string(1, c);
    return line;
  }
  // english.size() - 2, one below the highest index of english.
  int lastText() const { return static_cast<int>(english.size()) - 2; }

  // Each folder gets a trailing "/" before loadLanguage, which returns its notes.
  std::vector<XStr> load(const std::vector<std::string>& folders, const char* name = "english.lng") {
    std::vector<XStr> paths;
    for (const std::string& f : folders) paths.push_back((f + "/").c_str());
    return loadLanguage(paths, name);
  }
  static std::vector<std::string> strings(const std::vector<XStr>& notes) {
    std::vector<std::string> out;
    for (const XStr& n : notes) out.push_back(n.c_str());
    return out;
  }

  test::TempDir dir;
  std::vector<std::string> english;  // the source file's texts by number
};

// With the file in neither folder, every text is the built-in English one. A single note names the
// file and the folders tried, joined by ", ".
TEST_F(LanguageLoaderTest, WithoutAFileTheBuiltInTextsRunAndSaySoOnce) {
  std::vector<XStr> notes = load({dir.file("a"), dir.file("b")});
  ASSERT_EQ(lang.count(), static_cast<int>(english.size()));
  for (int no = 1; no < lang.count(); ++no) ASSERT_EQ(lngText(no), english[no]) << "text " << no;
  EXPECT_EQ(strings(notes), std::vector<std::string>{textf(txt::noLanguageFile, XStr("english.lng"),
                                                           XStr((dir.file("a/") + ", " + dir.file("b/")).c_str()))});
}

// settings holds a folder named english.lng, which is passed over. program comes next and wins, so
// installed's text 1 is not taken and no note is made. Without program, installed supplies text 1.
TEST_F(LanguageLoaderTest, FoldersAreTriedInOrderAndAFolderOfThatNameIsPassedOver) {
  std::filesystem::create_directories(dir.file("settings/english.lng"));
  writeFile(dir.file("program"), {}, lastText());
  writeFile(dir.file("installed"), {{1, "installed"}}, lastText());
  std::vector<XStr> notes = load({dir.file("settings"), dir.file("program"), dir.file("installed")});
  // The first note is streamed only if the check fails, that is when notes is not empty.
  EXPECT_TRUE(notes.empty()) << notes[0].c_str();
  EXPECT_STREQ(lngText(1), "own 1");
  EXPECT_STREQ(lngText(lastText()), ("own " + std::to_string(lastText())).c_str());

  notes = load({dir.file("none"), dir.file("installed")});
  EXPECT_STREQ(lngText(1), "installed");
}

// Each replacement is checked against the placeholders of the English text. Four %s where %ld is
// passed, %n, which writes memory, and %d where nothing is passed each fall back to English. Each
// fallback gets a note naming the text, the file and the reason. comparing keeps its own text,
// which takes the same %s %s %s.
TEST_F(LanguageLoaderTest, HostileTextsAreReplacedByTheEnglishOnesAndNamed) {
  const std::string path = dir.file("lng/english.lng");
  writeFile(dir.file("lng"),
            {{txt::offsetsFound, "Found %s%s%s%s offsets."},
             {txt::offsetsKept, "Kept %ld of %ld%n offsets."},
             {txt::noteTitle, "Notiz %d"},
             {txt::comparing, "Vergleiche %s %s %s"}},
            lastText());
  std::vector<XStr> notes = load({dir.file("lng")});
  EXPECT_EQ(lngText(txt::offsetsFound), english[txt::offsetsFound]);
  EXPECT_EQ(lngText(txt::offsetsKept), english[txt::offsetsKept]);
  EXPECT_EQ(lngText(txt::noteTitle), english[txt::noteTitle]);
  EXPECT_STREQ(lngText(txt::comparing), "Vergleiche %s %s %s");
  EXPECT_STREQ(lngText(txt::menuFile), ("own " + std::to_string(txt::menuFile)).c_str());
  // Formatting with what the program passes is sound again.
  EXPECT_EQ(textf(txt::offsetsFound, 3L), "Found 3 offsets.");

  // The reason for noteTitle: "%d" where the English text takes no arguments.
  XStr why = XStr::format(lngStr(txt::textTakesOtherArguments), XStr("%d"), lngStr(txt::noArguments));
  EXPECT_EQ(strings(notes),
            (std::vector<std::string>{
                textf(txt::languageTextReplaced, txt::noteTitle, XStr(path.c_str()), why),
                textf(txt::languageTextReplaced, txt::offsetsFound, XStr(path.c_str()),
                      XStr::format(lngStr(txt::textTakesOtherArguments), XStr("%s%s%s%s"), XStr("%ld"))),
                textf(txt::languageTextReplaced, txt::offsetsKept, XStr(path.c_str()), lngStr(txt::textWritesMemory)),
            }));
}

// Texts 1 to 25 are all "%n", later ones come from writeFile, and the file ends after text 40.
// Notes name 20 replaced texts one by one, and one note counts the other 5. A last note gives 41
// as the first text missing; it stays English like every later text.
TEST_F(LanguageLoaderTest, AShortFileEndsInEnglishAndManyReplacementsAreCounted) {
  std::map<int, std::string> texts;
  for (int no = 1; no <= 25; ++no) texts[no] = "%n";
  writeFile(dir.file("lng"), texts, 40);
  std::vector<XStr> notes = load({dir.file("lng")});
  ASSERT_EQ(lang.count(), static_cast<int>(english.size()));
  EXPECT_EQ(lngText(25), english[25]);
  EXPECT_STREQ(lngText(26), "own 26");
  EXPECT_EQ(lngText(41), english[41]);
  ASSERT_EQ(notes.size(), 22u);
  EXPECT_EQ(std::string(notes[20].c_str()), textf(txt::moreLanguageTextsReplaced, 5));
  EXPECT_EQ(std::string(notes[21].c_str()),
            textf(txt::languageFileEnds, XStr(dir.file("lng/english.lng").c_str()), 41));
}

// With no folders, the built-in texts match the English language file, text for text.
TEST_F(LanguageLoaderTest, TheBuiltInTextsAreTheLanguageFileOfTheSources) {
  load({});
  ASSERT_EQ(lang.count(), static_cast<int>(english.size()));
  for (int no = 1; no < lang.count(); ++no) ASSERT_EQ(lngText(no), english[no]) << "text " << no;
}

}  // namespace
}  // namespace brenmarrow
